#include "editor/panels/texteditor.h"

#include "core/foundation/storedfilewriter.h"

#include "ui_texteditor.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextCodec>

TextEditor::TextEditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , ui(std::make_unique<Ui::TextEditor>())
{
    ui->setupUi(this);
    // "Monaco" is rarely installed outside the Mac: fall back on a fixed
    // pitch font rather than on the default proportional one.
    QFont fixedPitch = font();
    fixedPitch.setStyleHint(QFont::Monospace);
    setFont(fixedPitch);
    connect(this, &QPlainTextEdit::modificationChanged, this, [this](bool modified) {
        if (!replacingText)
            emit documentModified(modified);
    });
}

TextEditor::~TextEditor() = default;

QString TextEditor::displayFilePath() const
{
    return filePath.isEmpty() ? fakeFilePath : filePath;
}

QTextCodec *TextEditor::resolveCodec(const QString &name) const
{
    if (QTextCodec *codec = QTextCodec::codecForName(name.toLocal8Bit()))
        return codec;
    if (QTextCodec *codec = QTextCodec::codecForName(textCodec.toLocal8Bit()))
        return codec;
    return QTextCodec::codecForLocale();
}

void TextEditor::setCleanText(const QString &text)
{
    const bool wasModified = document()->isModified();
    replacingText = true;
    setPlainText(text);
    document()->setModified(false);
    replacingText = false;
    if (wasModified)
        emit documentModified(false);
}

bool TextEditor::openFile(const QString &path, const QString &codecName)
{
    if (path.isEmpty() || !closeFile(true))
        return false;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The stored codec name was emptied by the close, so a name Qt does
        // not know reads with the locale's codec.
        setCleanText(resolveCodec(codecName)->toUnicode(file.readAll()));
    }
    filePath = path;
    fakeFilePath.clear();
    textCodec = codecName;
    window()->setWindowFilePath(filePath);
    emit documentOpened();
    return true;
}

bool TextEditor::openContent(const QString &content, const QString &shownPath,
                             const QString &codecName)
{
    if (!closeFile(true))
        return false;
    setCleanText(content);
    filePath.clear();
    fakeFilePath = shownPath;
    textCodec = codecName;
    window()->setWindowFilePath(filePath);
    emit documentOpened();
    return true;
}

bool TextEditor::saveFile(const QString &codecName)
{
    if (filePath.isEmpty())
        return false;
    // The new text replaces the file only once it is written whole, so a
    // failure leaves the file as it was.
    StoredFileWriter file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(resolveCodec(codecName)->fromUnicode(toPlainText()));
    if (!file.commit())
        return false;
    document()->setModified(false);
    return true;
}

bool TextEditor::closeFile(bool askSave)
{
    if (askSave && document()->isModified()) {
        // A document handed over has no file of its own to save into.
        const bool savable = !filePath.isEmpty();
        const QMessageBox::StandardButtons buttons =
            savable ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                    : QMessageBox::Discard | QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QString(), tr("Save file?"), buttons,
            savable ? QMessageBox::Save : QMessageBox::Cancel);
        if (answer == QMessageBox::Save) {
            if (!saveFile())
                return false;
        } else if (answer != QMessageBox::Discard) {
            return false;
        }
    }
    setCleanText(QString());
    filePath.clear();
    fakeFilePath.clear();
    textCodec.clear();
    window()->setWindowFilePath(filePath);
    emit documentClosed();
    return true;
}
