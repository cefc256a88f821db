#pragma once

#include <QComboBox>
#include <QString>

// The language selector of the editors that keep texts per site language: the
// open site's languages by name, each with its code as item data. It shows
// itself only while the site is multilingual, shows a record's language
// without any signal and reports the user's choice by langChanged().
class ComboBoxLanguages : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxLanguages(QWidget *parent = nullptr);
    ~ComboBoxLanguages() override;

    // Refills the entries from the open site, first the default entry (empty
    // code) when withDefault is set; nothing changes without an open site.
    void fillLanguages(bool withDefault);
    // Shows the box exactly when the open site is multilingual.
    void updateVisibility();
    QString currentLanguage() const { return mCurrentLanguage; }
    // Selects the entry of code without emitting any signal.
    void setCurrentLanguage(const QString &code);

signals:
    // The user picked the language code; currentLanguage() still gives the
    // language being left while it is emitted.
    void langChanged(const QString &code);

private slots:
    void selectionLangChange(int n);

private:
    bool mWithDefault = false;
    QString mCurrentLanguage;
    bool mActive = false;
};
