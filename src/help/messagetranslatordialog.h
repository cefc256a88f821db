#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

// The editor of the application's own interface translations, over the
// translation files whose names start with one of the given prefixes. This
// form lists those files; it edits none of them yet.
class MessageTranslatorDialog : public QDialog
{
    Q_OBJECT

public:
    // Its own settings live in "traductor_settings_" + settingsName + ".xml";
    // the contexts of hiddenContexts are never offered.
    MessageTranslatorDialog(QWidget *parent, const QStringList &filePrefixes,
                            const QString &settingsName, const QStringList &hiddenContexts);
    ~MessageTranslatorDialog() override;

    // Whether translation files were written while the dialog was open.
    bool translationsSaved() const { return m_saved; }

    // The translation files of the prefixes, the user's own first, each
    // name once.
    QStringList translationFiles() const;

private:
    QStringList m_filePrefixes;
    QString m_settingsName;
    QStringList m_hiddenContexts;
    bool m_saved = false;
    QListWidget *m_files = nullptr;
};
