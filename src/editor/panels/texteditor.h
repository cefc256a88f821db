#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <memory>

class QTextCodec;

namespace Ui {
class TextEditor;
}

// A plain-text editor for one document at a time: a text file read and
// written through a named text codec, or a piece of text its owner hands
// over under a name that is only shown. The document's modified flag is the
// only change tracking; a modified document is never dropped without the
// user's consent.
class TextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextEditor(QWidget *parent = nullptr);
    ~TextEditor() override;

    // The file's path, or the shown name of a document handed over.
    QString displayFilePath() const;
    // The codec of that name, else the one the document was opened with,
    // else the locale's.
    QTextCodec *resolveCodec(const QString &name) const;

signals:
    void documentOpened();
    void documentModified(bool modified);
    void documentClosed();

public slots:
    // A path where no file exists opens an empty document that the first
    // save creates. False, with the current document kept, when the user
    // keeps it; false, closed, when the file cannot be read.
    bool openFile(const QString &path, const QString &codecName = QStringLiteral("UTF-8"));
    // False only when the user keeps the current document.
    bool openContent(const QString &content, const QString &shownPath,
                     const QString &codecName = QStringLiteral("UTF-8"));
    // Writes the document to its file, replacing it whole or not at all; an
    // empty codec name keeps the codec the file was opened with. False for a
    // document that has no file.
    bool saveFile(const QString &codecName = QString());
    // Asks first when askSave is set and the document is modified; false
    // when the user cancels or the save fails, the document then kept.
    bool closeFile(bool askSave = true);

private:
    // Sets the text as a clean document. Qt announces a modification while
    // it replaces the text, even when it ends clean; that is kept from the
    // listeners, who hear only of a real change of state.
    void setCleanText(const QString &text);

    // The fixed look: size, font, scroll bars, no wrapping, tab stops.
    std::unique_ptr<Ui::TextEditor> ui;
    QString filePath;
    QString fakeFilePath;
    QString textCodec;
    bool replacingText = false;
};
