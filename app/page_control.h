#pragma once

#include <QStackedWidget>

// Pages without tabs or border: exactly one page is shown and fills the
// control.
class PageControl : public QStackedWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent);

    // Adds an empty page named `name`; the control owns it.
    QWidget* AddPage(const QString& name);
    QWidget* Page(int index) const { return widget(index); }
    int PageCount() const { return count(); }

    // Background shared by the pages; 0x00BBGGRR.
    void SetColor(std::uint32_t tcolor);
};
