/*
 * Wraps a stacked widget as a borderless page control whose pages are plain named widgets sharing
 * one background colour.
 */
#include "app/page_control.h"

#include "app/tcolor.h"

PageControl::PageControl(QWidget* parent) : QStackedWidget(parent) {
    setFrameShape(QFrame::NoFrame);
}

QWidget* PageControl::AddPage(const QString& name) {
    auto* page = new QWidget(this);
    page->setObjectName(name);
    addWidget(page);
    return page;
}

void PageControl::SetColor(std::uint32_t tcolor) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorFromTColor(tcolor));
    setPalette(colours);
    // Without auto-fill the palette's Window colour would not be painted behind the pages.
    setAutoFillBackground(true);
}
