/*
 * Drives a line edit whose button opens the resources dialog, and checks the button's look and
 * place, what a choice or a cancel does to text and focus, and that typed text is kept verbatim. A
 * temporary site with two pictures is built once, before the first test, and stays the current
 * project until the last one is done. The chooser test queues its answer before it clicks the
 * button; the answer notes what it saw in a struct that the test reads after the click.
 */
#include "shop/look/resourcelineedit.h"
#include "support/resourcechooseranswer.h"
#include "support/testprogram.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// What the chooser was opened with.
struct ChooserSeen
{
    QString title;
    // Stays empty when the tree has no current item, which is what the "from empty" row expects.
    QString preselected;
    // Tells a chooser that never came up from one that opened without a title or a selection.
    bool opened = false;
};

// Once the chooser is up: records it, then picks pick, or cancels when pick
// is empty.
void answerChooser(ChooserSeen *seen, const QString &pick)
{
    // The callback keeps the bare pointer, so the struct must live until the dialog has been
    // answered; pick is copied.
    ResourceChooserAnswer::next([seen, pick](ResourcesManagerDialog *dialog) {
        seen->opened = true;
        seen->title = dialog->windowTitle();
        auto *tree = dialog->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_images"));
        // Read before pick is made current, which would overwrite the chooser's own preselection.
        if (tree && tree->currentItem())
            seen->preselected = tree->currentItem()->virtualPath();
        // Without a tree there is nothing to pick from, so the dialog is closed here too rather
        // than left open.
        if (pick.isEmpty() || !tree) {
            dialog->reject();
            return;
        }
        // A pick that the tree does not hold leaves the selection alone, and OK then confirms the
        // preselected item; the caller sees it in the resulting text.
        if (VirtualTreeViewItem *found = tree->findFileItem(pick))
            tree->setCurrentItem(found);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

class tst_ResourceLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void button();
    void buttonFitsTheHeight();
    void chooser_data();
    void chooser();
    void typedTextStaysAsTyped();

private:
    // Declared before the project, so it is destroyed after it: the folder outlasts the project
    // that has its root there.
    QTemporaryDir mSite;
    std::unique_ptr<WebProject> mProject;
};

void tst_ResourceLineEdit::initTestCase()
{
    QVERIFY(mSite.isValid());
    const QString images = mSite.path() + QStringLiteral("/resources/images/");
    QVERIFY(QDir().mkpath(images));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(images + QStringLiteral("cart.png")));
    QVERIFY(image.save(images + QStringLiteral("buy.png")));
    mProject = std::make_unique<WebProject>();
    // The root is set, with the pictures already on disk, before the virtual folders are built.
    mProject->projectContext().setRootFolder(mSite.path() + QLatin1Char('/'));
    mProject->buildVirtualFolders(false);
    WebProject::setCurrent(mProject.get());
}

void tst_ResourceLineEdit::cleanupTestCase()
{
    // The current project is a bare pointer to what mProject owns, so it is cleared before the
    // object goes; the other order would leave it dangling.
    WebProject::setCurrent(nullptr);
    mProject.reset();
}

void tst_ResourceLineEdit::button()
{
    ResourceLineEdit edit;
    QToolButton *button = edit.chooseButton();
    QCOMPARE(button->parentWidget(), &edit);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->icon().pixmap(16, 16).size(), QSize(16, 16));
    QCOMPARE(button->toolTip(), QStringLiteral("Click here to choose a resource"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
}

void tst_ResourceLineEdit::buttonFitsTheHeight()
{
    QWidget window;
    auto *edit = new ResourceLineEdit(&window);
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    edit->setGeometry(0, 0, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The button is a square as high as the field without its frame. With a frame of 2 the side is
    // 24 - 4 = 20, the padding 22px, and the button's last pixel column 200 - 2 - 1 = 197.
    const int side = 24 - 2 * frame;
    QCOMPARE(edit->chooseButton()->size(), QSize(side, side));
    QCOMPARE(edit->styleSheet(),
             QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(side + frame));
    // The button sits inside the right end of the field.
    QTRY_COMPARE(edit->chooseButton()->geometry().right(), 200 - frame - 1);
    // A second height shows that the button follows a resize: with a frame of 2 it grows to 36.
    edit->resize(200, 40);
    QCOMPARE(edit->chooseButton()->size(), QSize(40 - 2 * frame, 40 - 2 * frame));
}

void tst_ResourceLineEdit::chooser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("result");
    // An empty pick stands for a cancel, so text and result are the same here.
    QTest::newRow("cancelled") << "cart.png" << "" << "cart.png" << "cart.png";
    QTest::newRow("chosen") << "cart.png" << "buy.png" << "cart.png" << "buy.png";
    QTest::newRow("from empty") << "" << "buy.png" << "" << "buy.png";
}

void tst_ResourceLineEdit::chooser()
{
    QFETCH(QString, text);
    QFETCH(QString, pick);
    QFETCH(QString, preselected);
    QFETCH(QString, result);

    QDialog window;
    window.setWindowTitle(QStringLiteral("Shop styles"));
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    auto *edit = new ResourceLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    edit->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus starts away from the field; otherwise the last check could pass without the choice
    // having moved it there.
    other->setFocus();
    // Made after setText, so the initial text is not counted. A choice must change the text in one
    // step: clearing "cart.png" before setting "buy.png" would count 2.
    QSignalSpy edits(edit, &QLineEdit::textChanged);

    ChooserSeen seen;
    answerChooser(&seen, pick);
    QTest::mouseClick(edit->chooseButton(), Qt::LeftButton);
    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QStringLiteral("Shop styles"));
    QCOMPARE(seen.preselected, preselected);
    QCOMPARE(edit->text(), result);
    QCOMPARE(edits.count(), result == text ? 0 : 1);
    QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
    // The window's focus widget: the window itself need not be active again
    // on an offscreen screen.
    // Clicking the button focuses the button; only a choice moves it on.
    if (result == text)
        QVERIFY(window.focusWidget() != edit);
    else
        QCOMPARE(window.focusWidget(), edit);
}

void tst_ResourceLineEdit::typedTextStaysAsTyped()
{
    ResourceLineEdit edit;
    // The outer spaces, the inner space and the leading "../" must all survive: neither trimming
    // nor path cleaning is applied to typed text.
    QTest::keyClicks(&edit, QStringLiteral("  ../odd name.png "));
    QCOMPARE(edit.text(), QStringLiteral("  ../odd name.png "));
}

QUILLORA_TEST_MAIN(tst_ResourceLineEdit)
#include "tst_resourcelineedit.moc"
