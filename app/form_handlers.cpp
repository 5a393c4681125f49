#include <chrono>
#include <thread>

#include <QCoreApplication>

#include "app/form1.h"
#include "app/page_control.h"
#include "app/picture_control.h"
#include "app/program_folder.h"

void TForm1::FormCreate() {
    ShowPage(kPageAbertura);
    BaseDir = settings.BaseDir.empty() ? ProgramFolder() : settings.BaseDir;
}

void TForm1::FormDestroy() {}

void TForm1::ImpMouseDown(Qt::MouseButton, int x, int y) {
    DragOriginX = x;
    DragOriginY = y;
    Dragging = true;
}

// The origin stays: once the window has moved, the pressed spot is under the
// pointer again. Nothing keeps the window on the screen.
void TForm1::ImpMouseMove(int x, int y) {
    if (!Dragging) return;
    if (x != DragOriginX) move(pos().x() + x - DragOriginX, pos().y());
    if (y != DragOriginY) move(pos().x(), pos().y() + y - DragOriginY);
}

void TForm1::ImpMouseUp(Qt::MouseButton, int, int) {
    Dragging = false;
}

void TForm1::btFimMouseDown(Qt::MouseButton, int, int) {
    btFim->SetPicture(bf1->Picture());
}

void TForm1::btFimMouseUp(Qt::MouseButton, int, int) {
    btFim->SetPicture(bf0->Picture());
}

// The click comes before the release, so the button shows its pressed look
// through the pause. The pause handles and repaints nothing; the end takes
// effect once control is back in the main loop.
void TForm1::btFimClick() {
    btFim->repaint();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RequestEnd();
}

void TForm1::btDoeClick() {
    OpenDocument(settings.DonationUrl, std::string());
}

void TForm1::ShowPage(int index) {
    if (index < 0 || index >= Abok1->PageCount() || Abok1->currentIndex() == index) return;
    Abok1->setCurrentIndex(index);
}
