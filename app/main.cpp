#include <QApplication>

#include "app/application_title.h"
#include "app/artwork.h"
#include "app/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    TForm1 form(Settings::Compiled());
    form.show();
    return QApplication::exec();
}
