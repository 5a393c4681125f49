#include <QApplication>
#include <QScreen>

#include "app/application_title.h"
#include "app/artwork.h"
#include "app/form1.h"
#include "pictures/display_depth.h"

int main(int argc, char* argv[]) {
    // One window pixel is one screen pixel whatever the screen's density, so
    // the layout stays where it is documented.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program reads no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    // Pictures are decoded for the display's depth, taken once at start.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) SetDisplayDepth(screen->depth());
    TForm1 form(Settings::Compiled());
    form.show();
    return QApplication::exec();
}
