#pragma once

#include "core/theme/globaluipalette.h"

#include <QDialog>
#include <QHash>

class ApplicationWindow;
class PickerColorWidget;
class QAbstractButton;
class QDialogButtonBox;
class QWebView;

// The colours of what the published site draws by itself: its dialog
// boxes, their buttons and the overlay behind them. The dialog edits a copy
// of the site's interface palette and shows a sample window drawn with it.
// OK stores the copy in the site's settings script, marks the generated
// files that use it, refreshes the page editor and saves the site; Restore
// Defaults puts the default colours into the copy.
class UIWebUISettings : public QDialog
{
    Q_OBJECT

public:
    // window's page editor view shows the accepted colours; null for none.
    UIWebUISettings(ApplicationWindow *window, QWidget *parent = nullptr);
    ~UIWebUISettings() override;

    const GlobalUIPalette &palette() const { return mPalette; }
    // The sample window's page for the current colours.
    QString previewHtml() const;

protected slots:
    void resetGlobalUISettings();
    void updateColorControlPickerWidgets();
    void updateGlobalUISettingsPreview();
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    void setupForm();
    PickerColorWidget *colourButton(const char *name, int side);

    ApplicationWindow *mWindow = nullptr;
    GlobalUIPalette mPalette;
    QHash<PickerColorWidget *, TrelmColor *> mPickers;
    QWebView *mPreview = nullptr;
    QDialogButtonBox *mButtons = nullptr;
};
