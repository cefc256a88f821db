#pragma once

#include "editor/dialogs/webpagestandardbgpropswidgetform.h"

#include <QPointer>
#include <QWidget>

class ImagePreview;
class PageProperties;
class QComboBox;
class WebProject;

// The background panel of a page that is not built on a template (and of a
// template itself): colour, image with repetition, alignment and static
// option, the size of the work area and whether the page is centred, and
// the footer template with its snapshot. Every change goes straight into
// the record the host hands in; two warnings advise against very large or
// static background images, nothing is refused.
class WebPageStandardBgPropsWidget : public QWidget
{
    Q_OBJECT

public:
    // A site must be open. properties must outlive the panel.
    WebPageStandardBgPropsWidget(QWidget *parent, PageProperties *properties);
    ~WebPageStandardBgPropsWidget() override;

    // Lists minimum, minimum + 100, ... up to 30000 (or value when larger),
    // value itself in its place, and shows value as the edit text.
    static void fillSizeCombo(QComboBox *combo, int minimum, int value);

public slots:
    // Lets the user pick the footer among the site's templates.
    void chooseFooterPage();
    void removeFooterPage();

protected slots:
    void checkboxCenteredChange(bool b);
    void checkboxStaticBackgroungChanged(bool b);
    void onBackgroundTypeActivated(int index);
    void onCheckWarningMessage();
    void onWorkspaceWidthChange(int);
    void onWorkspaceHeightChange(int);
    void onEditWidthChanged(const QString &);
    void onEditHeightChanged(const QString &);
    void onBackgroundChanged();

private:
    void applyWorkspaceWidth();
    void applyWorkspaceHeight();
    void refreshFooterPreview();

    Ui_WebPageStandardBgPropsWidgetClass ui;
    WebProject *mProject = nullptr;
    PageProperties *mProperties;
    QPointer<ImagePreview> mFooterPreview;
};
