#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

#include "app/cp1252.h"
#include "app/error_report.h"
#include "app/form1.h"
#include "app/shape.h"

void TForm1::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TForm1::SetLampColor(std::uint32_t tcolor) {
    Led->SetBrushColor(tcolor);
    Led->repaint();
}

void TForm1::RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorReport(error.what());
    } catch (...) {
        ShowErrorReport(kUnknownErrorText);
    }
}

// The report itself must not fail into the event loop either.
void TForm1::ShowErrorReport(const std::string& text) {
    try {
        const std::string message = ErrorReportText(text);
        if (settings.ShowError) {
            settings.ShowError(Cp1252FromQString(title_), message);
        } else {
            // Plain text: messages carry names from the server, never markup.
            QMessageBox box(QMessageBox::Critical, title_, QStringFromCp1252(message),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    } catch (...) {
    }
}

bool TForm1::RunOperation(const std::function<void()>& operation) {
    if (operationRunning_) return false;
    operationRunning_ = true;
    struct Release {
        TForm1& form;
        ~Release() {
            form.operationRunning_ = false;
            if (form.endRequested_) QCoreApplication::exit(0);
        }
    } release{*this};
    operation();
    return true;
}

// A close click at a message point lets the running operation finish (its
// error reports included) before the main loop ends.
void TForm1::RequestEnd() {
    if (operationRunning_) {
        endRequested_ = true;
    } else {
        QCoreApplication::exit(0);
    }
}
