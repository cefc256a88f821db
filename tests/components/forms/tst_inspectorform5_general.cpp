#include "components/forms/inspectorform5_general.h"
#include "components/forms/trelmdatacontactform5.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "ui_inspect_form_general.h"

#include "support/pageeditorstandin.h"
#include "support/testprogram.h"

#include <memory>

#include <QtTest>

namespace {

// Reads the run-time class name from Qt's meta-object, so pages held as plain QWidget pointers can
// be compared by name and in order.
QStringList classNames(const QList<QWidget *> &pages)
{
    QStringList names;
    for (const QWidget *page : pages)
        names.append(QLatin1String(page->metaObject()->className()));
    return names;
}

// A page editor whose inspector holds the form's pages, on a scene whose
// size follows its components.
struct PagesEditor : PageEditorStandIn
{
    PagesEditor()
        : PageEditorStandIn(PageViewStandIn::sheetsOf<InspectorForm5_general, InspectorBackground,
                                                      InspectorGeometry>(),
                            QString(), QRectF())
    {}

    // Writes the position into the caller's data before turning it into XML, since the component
    // is placed from that text and not from the object itself.
    WysiwygComponent *add(const QString &kind, TrelmDataGeneric &data, const QPoint &pos)
    {
        data.geometry.pos = pos;
        return place(kind, data.toXmlString(QStringLiteral("dump"), true));
    }
};

// The version-5 form's fields page in a real inspector: offered for one
// form only, built from the fields layout, and unable to change the form.
class tst_InspectorForm5_general : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutIsBuiltAndDisabled();
    void offeredForOneFormOnly();
    void typingChangesNothing();

private:
    std::unique_ptr<PagesEditor> m_editor;
};

} // namespace

void tst_InspectorForm5_general::init()
{
    m_editor = std::make_unique<PagesEditor>();
}

void tst_InspectorForm5_general::cleanup()
{
    m_editor.reset();
}

void tst_InspectorForm5_general::layoutIsBuiltAndDisabled()
{
    auto *page = m_editor->sheet<InspectorForm5_general>();
    QVERIFY(page);
    const Ui_inspect_form_generalClass &form = page->form();
    // Nothing is selected here, so these are the values the page has once built: the read-only
    // text page in front, and the multiple choice page at index 3 of six.
    QCOMPARE(form.swPages->currentWidget(), form.wTextReadOnly);
    QCOMPARE(form.swPages->count(), 6);
    QCOMPARE(form.swPages->widget(3), form.wMultipleChoice);
    QCOMPARE(page->iconName(), QStringLiteral("general_form.png"));
    QCOMPARE(page->minimumSheetHeight(), 0);
    QVERIFY(!page->acceptsMultipleSelection());
    QCOMPARE(form.cb_current_field_type->count(), 0);
    // The element type is spelled out because the controls have different widget classes, from
    // which a braced list could not deduce a common pointer type.
    for (QWidget *control : std::initializer_list<QWidget *>{
             form.tbAdd, form.cb_index_current_field, form.wTextReadOnly_teContent,
             form.edit_email, form.edit_email_title, form.cbOverrideReplyTo})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
}

void tst_InspectorForm5_general::offeredForOneFormOnly()
{
    TrelmDataContactForm5 first;
    TrelmDataContactForm5 second;
    WysiwygComponent *one = m_editor->add(QStringLiteral("TrelmDataContactForm5"), first, {10, 10});
    WysiwygComponent *two = m_editor->add(QStringLiteral("TrelmDataContactForm5"), second, {500, 10});
    WysiwygInspector *inspector = m_editor->view()->inspector();

    m_editor->select({one});
    // The inspector may appear only after events are processed, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(inspector->isVisible());
    QCOMPARE(classNames(inspector->toolBar()->offeredWidgets()),
             QStringList({"InspectorForm5_general", "InspectorBackground", "InspectorGeometry"}));
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Contact Form5 properties"));

    m_editor->select({one, two});
    QTRY_VERIFY(!classNames(inspector->toolBar()->offeredWidgets())
                     .contains(QStringLiteral("InspectorForm5_general")));
}

void tst_InspectorForm5_general::typingChangesNothing()
{
    TrelmDataContactForm5 data;
    WysiwygComponent *item = m_editor->add(QStringLiteral("TrelmDataContactForm5"), data, {10, 10});
    m_editor->select({item});
    WysiwygInspector *inspector = m_editor->view()->inspector();
    QTRY_VERIFY(inspector->isVisible());
    // Taken from the placed component, whose data is what the editor would change; the local data
    // object served only as its source.
    const QString before = item->componentData()->toXmlString(QStringLiteral("dump"), true);
    const Ui_inspect_form_generalClass &form = m_editor->sheet<InspectorForm5_general>()->form();
    QTest::keyClicks(form.edit_email, QStringLiteral("me@example.org"));
    QTest::keyClick(form.edit_email, Qt::Key_Return);
    QTest::mouseClick(form.tbAdd, Qt::LeftButton);
    // Placing and selecting the form add no undo step, so a count of 0 here means typing, Return
    // and the click added none either.
    QCOMPARE(m_editor->scene()->undoStack()->count(), 0);
    QCOMPARE(item->componentData()->toXmlString(QStringLiteral("dump"), true), before);
}

QUILLORA_TEST_MAIN(tst_InspectorForm5_general)
#include "tst_inspectorform5_general.moc"
