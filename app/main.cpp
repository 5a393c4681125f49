#include <QApplication>
#include <QScreen>

#include "app/application_title.h"
#include "app/artwork.h"
#include "app/form1.h"
#include "pictures/display_depth.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    // Pictures are decoded for the display's depth, taken once at start.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) SetDisplayDepth(screen->depth());
    TForm1 form(Settings::Compiled());
    form.show();
    return QApplication::exec();
}
