#pragma once

#include <QWidget>

// A ruler beside the page editor view: the scale of the page in page units,
// following the view's scrolling and zoom, with the markers of the page's
// guides. The main window's form places one above and one beside the view.
class LayoutRuleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutRuleWidget(QWidget *parent = nullptr);
    ~LayoutRuleWidget() override;

signals:
    // A guide was added, moved or removed.
    void modified();
};
