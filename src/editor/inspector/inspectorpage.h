#pragma once

#include <QWidget>

// What the inspector's page stack and tool bar know of a property page:
// the least height it needs and whether it is offered for the current
// selection. Every property page is a WysiwygInspectorSheet, which binds it
// to the edited components; the stack and the tool bar need none of that.
class InspectorPage : public QWidget
{
    Q_OBJECT

public:
    explicit InspectorPage(QWidget *parent = nullptr);
    ~InspectorPage() override;

    // Lower bound of the page's height in the inspector.
    virtual int minimumSheetHeight() const;

    // Set by the inspector: the page is offered for the current selection.
    bool mShown = false;
};
