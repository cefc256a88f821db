#pragma once

#include "app/globaluipalette.h"

#include <QDialog>

class MainWindow;

// The colours of what the published site draws by itself: its dialog
// boxes, their buttons and the overlay behind them. Edits a copy of the
// site's interface palette; OK stores it in the site's settings script,
// marks the generated files that use it for publication and saves the
// site.
class UIWebUISettings : public QDialog
{
    Q_OBJECT

public:
    UIWebUISettings(MainWindow *mainWindow, QWidget *parent = nullptr);
    ~UIWebUISettings() override;

    const GlobalUIPalette &palette() const { return mPalette; }

public slots:
    void accept() override;

private:
    MainWindow *mMainWindow = nullptr;
    GlobalUIPalette mPalette;
};
