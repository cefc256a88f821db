#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class ImageSettings;
class Ui_AppPreferencesDialogClass;

// The application-wide preferences: data folder, editor optimisation, image
// defaults, web browser, interface language and magnetic grid. Reads the
// settings when built and writes them back only in accept(); Cancel
// discards every change.
class AppPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AppPreferencesDialog(QWidget *parent);
    ~AppPreferencesDialog() override;

    // Whether accept() switched the interface language.
    bool languageChanged() const { return m_languageChanged; }

    void loadImageSettings(const ImageSettings &settings);
    void storeImageSettings(ImageSettings &settings);

public slots:
    void accept() override;

private slots:
    void changePage();
    void onCheckBrowser(bool checked);
    void onBrowseFile();
    void onQualitySliderChanged(int value);
    void onHelp();
    void onCustomDataFolder(bool checked);
    void onBrowseDataFolder();

private:
    std::unique_ptr<Ui_AppPreferencesDialogClass> ui;
    bool m_languageChanged = false;
    QString m_storedBrowser;
    QString m_editedBrowser;
    QString m_customDataFolder;
    // A stored size, or grid step, that the dialog cannot show is kept unless
    // the user changes the control.
    bool m_imageSizeShown = false;
    bool m_imageSizeTouched = false;
    bool m_gridStepTouched = false;
};
