#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class QVBoxLayout;
class TrelmLinkWidget;

// The inspector page of the link of an image, a colour zone or a button.
// The link types it offers follow the last options given to it: pages,
// files, web and e-mail addresses and language switches from the start,
// market cards as well once a colour zone was bound.
class InspectorHyperlink : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // Pages, files, web and e-mail addresses, language switches.
    static constexpr int DefaultLinkOptions = 111;
    // The default ones and market cards.
    static constexpr int ColorZoneLinkOptions = 239;

    explicit InspectorHyperlink(QWidget *parent = nullptr);
    ~InspectorHyperlink() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The link types offered from the next binding on; pages of other
    // component kinds call it when they are bound.
    void setLinkOption(int options);

    QVBoxLayout *verticalLayout = nullptr;
    TrelmLinkWidget *lwLink = nullptr;

public slots:
    // Stores the site-wide flag of the blogs' e-mail address; nothing
    // without an open site. It bypasses the undo history.
    void onHasEmailChanged(bool on);
};
