/*
 * Exercises a plain-text editor and the dialogs around it: opening files or handed-over text,
 * saving through codecs, asking before changes are lost, and keeping the window title in step.
 * Each test gets a fresh temporary folder, and an answerer for the modal question has to exist
 * before the call that raises it. The program is also its own child process: the test of failed
 * saves starts this executable again with a flag, the entry function sends that run to runChild(),
 * and the parent compares the printed result and the files left on disk.
 */
#include "editor/panels/htaccesseditor.h"
#include "editor/panels/htpasswordeditor.h"
#include "editor/panels/texteditor.h"
#include "editor/panels/texteditordialog.h"

#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>

namespace {

// The entry function looks for this in argv[1] and takes argv[2] as the path, so the parent must
// pass the two in that order.
const char ChildFlag[] = "--save-as-child";

// Answers the save question with one button and keeps which buttons it
// offered.
class SaveQuestionAnswerer
{
public:
    // The handler keeps a pointer to this object, so the object must stay in place while questions
    // may appear. Create it before the call that asks, because that call does not return until the
    // box is answered.
    explicit SaveQuestionAnswerer(QMessageBox::StandardButton answer)
    {
        m_watcher.setHandler([this, answer](QWidget *dialog, const QString &) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box)
                return false;
            // Text and buttons are noted before the answer is looked up, so a box that lacks the
            // wanted button is still on record.
            m_texts << box->text();
            m_offered << box->standardButtons();
            // button() gives null when the box does not offer this answer; the handler then
            // reports the dialog as not handled instead of clicking.
            QAbstractButton *button = box->button(answer);
            if (!button)
                return false;
            button->click();
            return true;
        });
    }

    QStringList texts() const { return m_texts; }
    QList<QMessageBox::StandardButtons> offered() const { return m_offered; }

private:
    ModalDialogWatcher m_watcher;
    // Grows together with m_offered: the same index in both lists belongs to the same question.
    QStringList m_texts;
    QList<QMessageBox::StandardButtons> m_offered;
};

// Enters text as key presses at the cursor, so the document becomes modified as it does under a
// user's hands. Return is sent between lines and not after the last: "first\nsecond" gives the
// first word, one Return and the second word. Move the cursor beforehand if the text belongs at
// the end.
void type(QWidget *editor, const QString &text)
{
    editor->setFocus();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, lines.at(i));
    }
}

// In the child process, as "nobody": opens the file, changes it, tries to
// save it directly and then on closing, and tells what happened.
int runChild(const QString &path)
{
    TextEditor editor;
    editor.show();
    const bool opened = editor.openFile(path);
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(QStringLiteral(" changed"));
    const bool saved = editor.saveFile();
    // Created only after the direct save, so its answer serves the question that closeFile() asks
    // if that save has failed.
    SaveQuestionAnswerer answerer(QMessageBox::Save);
    const bool closed = editor.closeFile();
    // The flags print as 0 or 1. The text comes last because it can contain line breaks of its
    // own.
    QTextStream(stdout) << "opened=" << opened << " saved=" << saved << " closed=" << closed
                        << " modified=" << editor.document()->isModified()
                        << " text=" << editor.toPlainText() << '\n';
    // A failed save still ends with 0: the exit code only tells that the child ran through, and
    // the printed line carries the outcome.
    return 0;
}

} // namespace

// The plain-text editor of files and of handed-over text, and its dialog.
class tst_TextEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void look();
    void missingFileOpensEmptyAndIsCreatedBySave();
    void openingAndClosingAreAnnounced();
    void emptyPathChangesNothing();
    void unreadablePathLeavesTheEditorClosed();
    void openingOverAModifiedDocument_data();
    void openingOverAModifiedDocument();
    void saveReplacesTheFileWhole();
    void saveConvertsToAnotherCodec();
    void unknownCodecIsTheLocaleCodecBothWays();
    void contentHasNoFileToSaveInto_data();
    void contentHasNoFileToSaveInto();
    void titleFollowsTheDocument();
    void buttonsCloseTheDialogWithoutSaving_data();
    void buttonsCloseTheDialogWithoutSaving();
    void accessFileEditorsAreTextEditorDialogs();
    void failedSaveKeepsTheDocumentAndTheFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced for each test function and for each data row, so files from one run cannot be seen
    // by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A failed check in here makes QtTest skip the test function, so the tests can use m_dir without
// looking at it again.
void tst_TextEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_TextEditor::cleanup()
{
    // Destroying the QTemporaryDir also removes the folder with what the test wrote into it.
    m_dir.reset();
}

void tst_TextEditor::look()
{
    TextEditor editor;
    QCOMPARE(editor.objectName(), QStringLiteral("TextEditor"));
    QCOMPARE(editor.size(), QSize(400, 300));
    QCOMPARE(editor.font().family(), QStringLiteral("Monaco"));
    QCOMPARE(editor.font().styleHint(), QFont::Monospace);
    // Every character takes the same room. (Not QFontInfo::fixedPitch(): some
    // monospaced faces, such as Noto Sans Mono, do not declare their spacing
    // to fontconfig.)
    const QFontMetrics metrics(editor.font());
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(editor.tabStopDistance(), 40.0);
    QVERIFY(editor.toPlainText().isEmpty());
    QVERIFY(editor.displayFilePath().isEmpty());

    TextEditorDialog dialog;
    QCOMPARE(dialog.sizeHint(), QSize(800, 600));
    // The mask includes the minimize and maximize hints although the expected value lacks them, so
    // the comparison also proves that they are absent.
    QCOMPARE(dialog.windowFlags() & (Qt::WindowType_Mask | Qt::CustomizeWindowHint
                                     | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                                     ),
             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    QCOMPARE(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->itemAt(0)->widget(), dialog.editor());
    QCOMPARE(layout->itemAt(1)->widget(), dialog.buttonBox());
    // windowTitle() returns the "[*]" placeholder as it was set. Qt turns it into a mark on screen
    // only while the window is modified, which is why the tests check isWindowModified()
    // separately.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*]"));
}

void tst_TextEditor::missingFileOpensEmptyAndIsCreatedBySave()
{
    TextEditorDialog dialog;
    TextEditor *editor = dialog.editor();
    const QString file = path(QStringLiteral("new.txt"));
    QVERIFY(editor->openFile(file));
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*] - new.txt"));
    QCOMPARE(editor->displayFilePath(), file);
    QCOMPARE(dialog.windowFilePath(), file);
    // Opening a missing path succeeds but must not touch the disk; the file appears only with the
    // save below.
    QVERIFY(!QFile::exists(file));

    dialog.show();
    type(editor, QStringLiteral("first\nsecond"));
    QVERIFY(editor->saveFile());
    QCOMPARE(TestFiles::readText(file), QByteArray("first\nsecond"));
    // The listing includes hidden files, so a helper file left behind by the save would show up
    // here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"new.txt"});
}

void tst_TextEditor::openingAndClosingAreAnnounced()
{
    const QString file = path(QStringLiteral("a.txt"));
    QVERIFY(TestFiles::writeText(file, "text"));
    TextEditor editor;
    QStringList events;
    connect(&editor, &TextEditor::documentOpened, [&] { events << "opened"; });
    connect(&editor, &TextEditor::documentClosed, [&] { events << "closed"; });
    connect(&editor, &TextEditor::documentModified,
            [&](bool modified) { events << (modified ? "modified" : "clean"); });

    QVERIFY(editor.openFile(file));
    QVERIFY(editor.openContent(QStringLiteral("content"), QStringLiteral(".htaccess")));
    editor.show();
    type(&editor, QStringLiteral("x"));
    QVERIFY(editor.closeFile(false));
    // Each open first announces a close, even on an editor that has nothing open, which gives the
    // first two pairs. Typing adds "modified", and closing the changed document adds "clean"
    // before the last "closed".
    QCOMPARE(events, (QStringList{"closed", "opened", "closed", "opened", "modified", "clean", "closed"}));
    QVERIFY(editor.toPlainText().isEmpty());
    QVERIFY(editor.displayFilePath().isEmpty());
}

void tst_TextEditor::emptyPathChangesNothing()
{
    TextEditor editor;
    QVERIFY(editor.openContent(QStringLiteral("kept"), QStringLiteral("shown.txt")));
    QSignalSpy closed(&editor, &TextEditor::documentClosed);
    // An empty path is refused before the current document is closed. A path that cannot be read,
    // as in the next test, is refused only after that.
    QVERIFY(!editor.openFile(QString()));
    QCOMPARE(closed.count(), 0);
    QCOMPARE(editor.toPlainText(), QStringLiteral("kept"));
    QCOMPARE(editor.displayFilePath(), QStringLiteral("shown.txt"));
}

void tst_TextEditor::unreadablePathLeavesTheEditorClosed()
{
    TextEditor editor;
    QVERIFY(editor.openContent(QStringLiteral("old"), QStringLiteral("shown.txt")));
    QSignalSpy closed(&editor, &TextEditor::documentClosed);
    QSignalSpy opened(&editor, &TextEditor::documentOpened);
    // A folder exists but cannot be read as a file.
    QVERIFY(!editor.openFile(m_dir->path()));
    // The old document has already been closed when the read fails, so the editor ends up empty
    // and without a path, and documentOpened is not emitted.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 0);
    QVERIFY(editor.toPlainText().isEmpty());
    QVERIFY(editor.displayFilePath().isEmpty());
    // With no path left there is nothing to write to, and saving reports failure.
    QVERIFY(!editor.saveFile());
}

void tst_TextEditor::openingOverAModifiedDocument_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("oldFile");

    // Save writes the typed "!" into the old file before the new one is shown, discard leaves the
    // old file as it was, and cancel makes openFile() fail with the typed text still in the
    // editor.
    QTest::newRow("save") << int(QMessageBox::Save) << true << "new text" << QByteArray("old text!");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << "new text" << QByteArray("old text");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << "old text!" << QByteArray("old text");
}

void tst_TextEditor::openingOverAModifiedDocument()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QString, shown);
    QFETCH(QByteArray, oldFile);

    const QString oldPath = path(QStringLiteral("old.txt"));
    const QString newPath = path(QStringLiteral("new.txt"));
    QVERIFY(TestFiles::writeText(oldPath, "old text"));
    QVERIFY(TestFiles::writeText(newPath, "new text"));
    TextEditorDialog dialog;
    TextEditor *editor = dialog.editor();
    QVERIFY(editor->openFile(oldPath));
    dialog.show();
    // The cursor stands at the start after opening; without this move the "!" would come before
    // "old text".
    editor->moveCursor(QTextCursor::End);
    type(editor, QStringLiteral("!"));
    QVERIFY(dialog.isWindowModified());

    SaveQuestionAnswerer answerer{QMessageBox::StandardButton(answer)};
    QCOMPARE(editor->openFile(newPath), opened);
    QCOMPARE(answerer.texts(), QStringList{"Save file?"});
    // value(0) yields an empty set if no question came up, so the comparison fails cleanly where
    // at(0) would stop the program.
    QCOMPARE(answerer.offered().value(0),
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(editor->toPlainText(), shown);
    // A successful open leaves a fresh, unmodified document, while a cancelled one keeps the
    // changed document, so both flags are the opposite of opened.
    QCOMPARE(editor->document()->isModified(), !opened);
    QCOMPARE(dialog.isWindowModified(), !opened);
    QCOMPARE(dialog.windowTitle(),
             QStringLiteral("Text Editor[*] - ") + (opened ? "new.txt" : "old.txt"));
    QCOMPARE(TestFiles::readText(oldPath), oldFile);
}

void tst_TextEditor::saveReplacesTheFileWhole()
{
    const QString file = path(QStringLiteral("lines.txt"));
    QVERIFY(TestFiles::writeText(file, "one\r\ntwo\n"));
    // Group may read and others may not. This mix is set on purpose so that the check after the
    // save can tell whether the permissions were carried over to the new contents.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ReadGroup));
    TextEditor editor;
    QVERIFY(editor.openFile(file));
    editor.show();
    editor.moveCursor(QTextCursor::End);
    type(&editor, QStringLiteral("three"));
    // The spy starts after the typing, so the single signal it may count is the change back to
    // unmodified.
    QSignalSpy modified(&editor, &TextEditor::documentModified);

    QVERIFY(editor.saveFile());
    // Lines are written with "\n" alone.
    QCOMPARE(TestFiles::readText(file), QByteArray("one\ntwo\nthree"));
    QVERIFY(!editor.document()->isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), false);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lines.txt"});
    QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::ReadGroup);

    // A clean document is written again as it stands.
    QVERIFY(editor.saveFile());
    QCOMPARE(TestFiles::readText(file), QByteArray("one\ntwo\nthree"));
}

void tst_TextEditor::saveConvertsToAnotherCodec()
{
    const QString file = path(QStringLiteral("accent.txt"));
    QVERIFY(TestFiles::writeText(file, "caf\xc3\xa9\n"));
    TextEditor editor;
    QVERIFY(editor.openFile(file));
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("caf\xc3\xa9\n"));

    // The two UTF-8 bytes c3 a9 become the single byte e9 in ISO-8859-1.
    QVERIFY(editor.saveFile(QStringLiteral("ISO-8859-1")));
    QCOMPARE(TestFiles::readText(file), QByteArray("caf\xe9\n"));
    // Without a name the codec it was opened with is used again.
    QVERIFY(editor.saveFile());
    QCOMPARE(TestFiles::readText(file), QByteArray("caf\xc3\xa9\n"));

    // The file holds UTF-8 again, so reading it as ISO-8859-1 turns c3 and a9 into two separate
    // characters. Written as UTF-8 in the expected string, they are c3 83 and c2 a9.
    QVERIFY(editor.openFile(file, QStringLiteral("ISO-8859-1")));
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("caf\xc3\x83\xc2\xa9\n"));
}

void tst_TextEditor::unknownCodecIsTheLocaleCodecBothWays()
{
    QTextCodec *locale = QTextCodec::codecForLocale();
    // ISO-8859-1 makes the fallback visible: the lone byte e9 in the file below is not valid
    // UTF-8, so a fallback to UTF-8 would not give the expected letter.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    // The locale codec is shared by the whole process. The guard puts it back even when a failed
    // check leaves the function early.
    const auto restore = qScopeGuard([locale] { QTextCodec::setCodecForLocale(locale); });

    const QString file = path(QStringLiteral("latin.txt"));
    QVERIFY(TestFiles::writeText(file, "caf\xe9"));
    TextEditor editor;
    QVERIFY(editor.openFile(file, QStringLiteral("no-such-codec")));
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("caf\xc3\xa9"));
    editor.show();
    editor.moveCursor(QTextCursor::End);
    // The inserted letter arrives here as c3 a8 and must reach the file as the single byte e8.
    editor.insertPlainText(QString::fromUtf8("\xc3\xa8"));
    QVERIFY(editor.saveFile());
    QCOMPARE(TestFiles::readText(file), QByteArray("caf\xe9\xe8"));
    QVERIFY(editor.saveFile(QStringLiteral("another-unknown-codec")));
    QCOMPARE(TestFiles::readText(file), QByteArray("caf\xe9\xe8"));
}

void tst_TextEditor::contentHasNoFileToSaveInto_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    // There is no row for Save, because the question does not offer that button when the text came
    // without a file.
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void tst_TextEditor::contentHasNoFileToSaveInto()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);

    const QDir folder(m_dir->path());
    TextEditor editor;
    // The display path is a full path into the folder, which makes the test strict: the editor
    // must still not write there, as the empty listing at the end shows.
    QVERIFY(editor.openContent(QStringLiteral("Deny from all"), folder.filePath(".htaccess")));
    editor.show();
    type(&editor, QStringLiteral("x"));
    QVERIFY(!editor.saveFile());
    QVERIFY(editor.document()->isModified());

    SaveQuestionAnswerer answerer{QMessageBox::StandardButton(answer)};
    QCOMPARE(editor.closeFile(), closed);
    QCOMPARE(answerer.texts(), QStringList{"Save file?"});
    // Nothing to save into: no Save button.
    QCOMPARE(answerer.offered().value(0), QMessageBox::Discard | QMessageBox::Cancel);
    // Discard empties both text and path, cancel keeps both, so one flag serves for the two
    // checks.
    QCOMPARE(editor.toPlainText().isEmpty(), closed);
    QCOMPARE(editor.displayFilePath().isEmpty(), closed);
    QVERIFY(folder.entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void tst_TextEditor::titleFollowsTheDocument()
{
    TextEditorDialog dialog;
    TextEditor *editor = dialog.editor();
    QVERIFY(editor->openContent(QStringLiteral("Deny from all\n"), QStringLiteral(".htaccess"),
                                QStringLiteral("UTF-8")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*] - .htaccess"));
    QVERIFY(!dialog.isWindowModified());
    // Handed-over text has a name to show but no file behind it, so the window gets no file path,
    // unlike after openFile().
    QVERIFY(dialog.windowFilePath().isEmpty());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    type(editor, QStringLiteral("x"));
    QVERIFY(dialog.isWindowModified());
    // Reopening asks first; the answer discards the change.
    SaveQuestionAnswerer answerer(QMessageBox::Discard);
    // Only the last part of the path reaches the title: "dir/.htpassword" is shown as
    // ".htpassword".
    QVERIFY(editor->openContent(QStringLiteral("other"), QStringLiteral("dir/.htpassword")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*] - .htpassword"));
    QVERIFY(!dialog.isWindowModified());

    const QString file = path(QStringLiteral("saved.txt"));
    QVERIFY(editor->openFile(file));
    type(editor, QStringLiteral("y"));
    QVERIFY(dialog.isWindowModified());
    QVERIFY(editor->saveFile());
    QVERIFY(!dialog.isWindowModified());
    // Still one question in total: the file was opened over an unmodified document, and its own
    // change was saved before closing.
    QCOMPARE(answerer.texts().size(), 1);

    QVERIFY(editor->closeFile());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*]"));

    // Closing a changed document leaves no modified mark behind.
    QVERIFY(editor->openFile(file));
    type(editor, QStringLiteral("z"));
    QVERIFY(dialog.isWindowModified());
    // The argument false closes without asking and drops the typed "z", so the file keeps the "y"
    // saved earlier.
    QVERIFY(editor->closeFile(false));
    QVERIFY(!dialog.isWindowModified());
    QCOMPARE(TestFiles::readText(file), QByteArray("y"));
}

void tst_TextEditor::buttonsCloseTheDialogWithoutSaving_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void tst_TextEditor::buttonsCloseTheDialogWithoutSaving()
{
    QFETCH(int, button);
    QFETCH(int, result);

    const QString file = path(QStringLiteral("kept.txt"));
    QVERIFY(TestFiles::writeText(file, "kept"));
    TextEditorDialog dialog;
    QVERIFY(dialog.editor()->openFile(file));
    // exec() blocks, so the input is queued beforehand and runs once the event loop of the dialog
    // has started. Capturing by reference works because exec() returns only after this has closed
    // the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        type(dialog.editor(), QStringLiteral("changed "));
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::StandardButton(button)),
                          Qt::LeftButton);
    });
    // Accepted and Rejected differ only in the result; the file must stay "kept" for both, since
    // saving is left to the caller.
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(TestFiles::readText(file), QByteArray("kept"));
    // The owner reads the text after the run.
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("changed kept"));

    // A button of another role leaves the dialog open.
    QPushButton *apply = dialog.buttonBox()->addButton(QDialogButtonBox::Apply);
    // exec() has hidden the dialog, so it is shown again to make the visibility check below mean
    // something.
    dialog.show();
    dialog.buttonBox_clicked(apply);
    QVERIFY(dialog.isVisible());
}

void tst_TextEditor::accessFileEditorsAreTextEditorDialogs()
{
    // Declared before the dialogs, so it is destroyed after them. In the other order the owner
    // would delete its children, which live on the stack.
    QWidget owner;
    HTAccessEditor access(&owner);
    HTPasswordEditor password(&owner);
    QCOMPARE(access.parentWidget(), &owner);
    QVERIFY(qobject_cast<TextEditorDialog *>(&access));
    QVERIFY(qobject_cast<TextEditorDialog *>(&password));
    QVERIFY(access.editor()->openContent(QStringLiteral("Options -Indexes"), QStringLiteral(".htaccess")));
    QCOMPARE(access.windowTitle(), QStringLiteral("Text Editor[*] - .htaccess"));
    // The second dialog keeps its bare title, which shows that the two do not share a document.
    QCOMPARE(password.windowTitle(), QStringLiteral("Text Editor[*]"));
}

void tst_TextEditor::failedSaveKeepsTheDocumentAndTheFile()
{
    // QTemporaryDir makes the folder for its owner alone. The child runs as another user and needs
    // to read and enter it, but gets no right to write.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
    const QString readOnly = path(QStringLiteral("read-only"));
    const QString file = readOnly + QStringLiteral("/.htaccess");
    QVERIFY(TestFiles::writeText(file, "Options -Indexes\n"));
    // The child may write into the file but not into its folder.
    QVERIFY(UnprivilegedProcess::handOver(file));
    // Taken before the child runs, so that a helper file left by the failed save would make the
    // later comparison differ.
    const QStringList before = QDir(readOnly).entryList(QDir::AllEntries | QDir::Hidden);

    UnprivilegedProcess child;
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), file})));
    QCOMPARE(child.exitCode(), 0);
    // The direct save fails, then Save is chosen on closing and fails as well, so the editor
    // refuses to close and still holds the changed text. The file is writable for the child, yet
    // it must not be overwritten in place.
    QCOMPARE(child.standardOutput().trimmed(),
             QByteArray("opened=1 saved=0 closed=0 modified=1 text=Options -Indexes\n changed"));
    QCOMPARE(TestFiles::readText(file), QByteArray("Options -Indexes\n"));
    QCOMPARE(QDir(readOnly).entryList(QDir::AllEntries | QDir::Hidden), before);

    // The same child saves into a folder it may write.
    const QString writable = path(QStringLiteral("writable"));
    QVERIFY(TestFiles::writeText(writable + QStringLiteral("/.htaccess"), "Options -Indexes\n"));
    // This time the folder itself is handed over and not just the file, which is what lets the
    // save succeed.
    QVERIFY(UnprivilegedProcess::handOver(writable));
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag),
                                                   writable + QStringLiteral("/.htaccess")})));
    // The direct save has already left the document unmodified, so closing goes through and
    // empties the editor; that is why no text follows.
    QCOMPARE(child.standardOutput().trimmed(), QByteArray("opened=1 saved=1 closed=1 modified=0 text="));
    QCOMPARE(TestFiles::readText(writable + QStringLiteral("/.htaccess")),
             QByteArray("Options -Indexes\n changed"));
}

static int run_tst_texteditor(int argc, char *argv[])
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept, otherwise the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked before qExec(), which would try to read the flag as an option of its own, but after
    // QApplication, since runChild() creates widgets. The test on argc guarantees that argv[2]
    // exists.
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_TextEditor test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_texteditor)

#include "tst_texteditor.moc"
