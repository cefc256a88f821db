/*
 * Edits inspector pages as a user would and checks that undo and redo keep the component and its
 * pages in step. A table names three fields for each component family, with the page, the widget,
 * the gesture and the path of the value in the component's serialized data. One data-driven test
 * takes each family through the same chain of edits, undos and redos, comparing what the widgets
 * show with what is stored. Three further tests follow commands with more to them: form fields,
 * album pictures and market place items.
 */
#include "components/formeditorfixture.h"

#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "model/site/projectcontext.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// What the user does to a field of an inspector page.
enum class Gesture {
    Type,   // types two letters
    Choose, // picks another entry of a list
    Toggle, // clicks a check box or a checkable group
    Step,   // presses the up arrow of a number field twice
    Drag,   // drags a slider two steps
    Press,  // presses a button (add a field, a picture, a product)
};

// One field of a component edited on one of its inspector pages.
struct Field
{
    QString page;    // class name of the inspector page
    // Object name of the widget ("parent/child" for one of two of that
    // name), or "tip:" and its tool tip.
    QString widget;
    Gesture gesture;
    // Where the field lies in the component's stored data: element names
    // from the root, each the first of that name below the one before
    // ("name[child=value]" for the one whose child holds that value); a
    // final "#" counts the children.
    QString stored;
    // The entry a Choose picks by its item data; the next entry when empty.
    QVariant choice = QVariant();
    // What the page shows of the field, when the widget's own value is not
    // it (a count of rows).
    std::function<QString(QWidget *)> shown = nullptr;
};

// The test edits a, then b, undoes both, and then edits c. The three must not depend on each
// other: editing b has to leave the stored a alone, and c has to leave both.
struct Family
{
    QString typeName;
    Field a;
    Field b;
    Field c;
};

// Start of a path to a text kept per language: the OBJECT element whose lang child holds "en".
const QString English = QStringLiteral("OBJECT[lang=en]");

// The list and tree widgets are item views too, so they are asked before the general case. A
// missing widget fails every cast and gives "?", which equals no stored count.
QString rowCount(QWidget *widget)
{
    if (auto *list = qobject_cast<QListWidget *>(widget))
        return QString::number(list->count());
    if (auto *tree = qobject_cast<QTreeWidget *>(widget))
        return QString::number(tree->topLevelItemCount());
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return QString::number(combo->count());
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return QString::number(view->model()->rowCount());
    return QStringLiteral("?");
}

// The key serves twice, as the name of the test row and to find the family again. QMap sorts its
// keys, so the rows run in alphabetical order, not in the order of insertion.
QMap<QString, Family> families()
{
    // Gives a function for Field::shown. That function receives the whole inspector page, not the
    // field's widget, and so can count the rows of a list elsewhere on the page than the button
    // being pressed.
    const auto rows = [](const char *name) {
        return [name](QWidget *page) {
            return rowCount(page->findChild<QWidget *>(QLatin1String(name)));
        };
    };
    // The corner list offers one radius for four equal ones, and no
    // radius for none.
    const auto corners = [](const char *name) {
        // Brings the list's entry to the form in which the component stores it: "5" becomes
        // "5;5;5;5", "0" becomes an empty text, and a value that already has semicolons is taken
        // as it is.
        return [name](QWidget *page) {
            auto *combo = page->findChild<QComboBox *>(QLatin1String(name));
            const QString radius = combo ? combo->currentData().toString() : QStringLiteral("?");
            if (radius == QLatin1String("0"))
                return QString();
            return radius.contains(QLatin1Char(';')) ? radius
                                                     : QStringList{radius, radius, radius, radius}.join(QLatin1Char(';'));
        };
    };
    // Passed as a plain int, to be looked up among the item data of the link type list.
    const QVariant webLink = int(HyperLink::WebLink);
    QMap<QString, Family> all;
    // The fields of one family may lie on different pages: edit brings the right one to the front
    // each time.
    all.insert("text", {"TrelmDataRichText",
                        {"InspectorText_general", "cb_inner_margin", Gesture::Choose, "data/text_margin"},
                        {"InspectorText_general", "cb_link_underline", Gesture::Toggle,
                         "data/normal_link_underlined"},
                        {"InspectorBackground", "cb_border_size", Gesture::Choose,
                         "background/border_size"}});
    all.insert("image", {"TrelmDataImage",
                         {"InspectorImage_general", "cb_reflexion", Gesture::Toggle, "has_reflexion"},
                         {"InspectorImage_general", "edit_tooltip", Gesture::Type, English + "/toolip"},
                         {"InspectorImage_fancybox", "cb_fancy_box", Gesture::Toggle, "use_fancybox"}});
    all.insert("button", {"TrelmDataButton",
                          {"InspectorButton_general", "cb_style_button", Gesture::Choose, "button_style"},
                          {"InspectorButton_text", "edit_button_label", Gesture::Type, English + "/label"},
                          {"InspectorButton_text", "cb_text_margin", Gesture::Choose, "text-margin"}});
    all.insert("colour zone", {"TrelmDataColorZone",
                               {"InspectorBackground", "cb_border_size", Gesture::Choose, "border_size"},
                               {"InspectorBackground", "slider_opacity", Gesture::Drag, "opacity"},
                               {"InspectorBackground", "cb_corner", Gesture::Choose, "corner_size",
                                QVariant(), corners("cb_corner")}});
    all.insert("menu", {"TrelmDataDynMenu",
                        {"InspectorDynMenu_general", "cb_main_menu_orientation", Gesture::Choose,
                         "menu_orientation"},
                        {"InspectorDynMenu_design", "cb_sub_menu_has_shadow", Gesture::Toggle,
                         "sub_menu_has_shadow"},
                        {"InspectorDynMenu_design", "cb_menu_corner_size_1", Gesture::Choose,
                         "main_menu_corner_size"}});
    // Pressing the button is judged by two counts that must agree: the stored number of fields and
    // the entries of the list that selects the current field.
    all.insert("contact form", {"TrelmDataContactForm",
                                {"InspectorForm_general", "tbAdd", Gesture::Press, "nb_form_fields",
                                 QVariant(), rows("cb_index_current_field")},
                                {"InspectorForm_general", "edit_email", Gesture::Type, "form_email"},
                                {"InspectorForm_general", "edit_email_title", Gesture::Type,
                                 "form_email_title"}});
    all.insert("mail form", {"TrelmDataForm",
                             {"InspectorForm_generalV3", "edit_email_title", Gesture::Type,
                              "form_email_title"},
                             {"InspectorForm_generalV3", "edit_email", Gesture::Type, "form_email"},
                             {"InspectorForm_generalV3", "tbAdd", Gesture::Press, "nb_form_fields",
                              QVariant(), rows("cb_index_current_field")}});
    // The button is found by its tool tip, and the stored value is the number of children of the
    // images element.
    all.insert("album", {"TrelmDataPhotoAlbum",
                         {"InspectorPhotoAlbum_general", "tip:Add photo(s)", Gesture::Press,
                          "img_collection/images/#", QVariant(), rows("treeview_images")},
                         {"InspectorPhotoAlbum_general", "cb_images_maximum_resolution",
                          Gesture::Choose, "images_max_resolution"},
                         {"InspectorPhotoAlbum_settings1", "cb_display_nav_arrows", Gesture::Toggle,
                          "display_nav_arrows"}});
    all.insert("media: sound", {"TrelmDataSound",
                                {"InspectorSound_general", "option_play_at_startup", Gesture::Toggle,
                                 "option_autoplay"},
                                {"InspectorSound_general", "cb_default_volume", Gesture::Choose,
                                 "default_volume"},
                                {"InspectorSound_design", "display_navbar", Gesture::Toggle,
                                 "is_visible"}});
    all.insert("media: video", {"TrelmDataVideo",
                                {"InspectorVideo_generalV3", "cb_type_video", Gesture::Choose, "data/type"},
                                {"InspectorVideo_generalV3", "option_loop_play", Gesture::Toggle,
                                 "option_loop"},
                                {"InspectorVideo_generalV3", "cb_default_volume", Gesture::Choose,
                                 "default_volume"}});
    all.insert("media: flash", {"TrelmDataFlash",
                                {"InspectorFlash_general", "component_description", Gesture::Type,
                                 "comp_desc"},
                                {"InspectorFlash_variables", "cb_fullscreen", Gesture::Toggle,
                                 "use_fullscreen"},
                                {"InspectorFlash_variables", "tip:Add a new variable", Gesture::Press,
                                 "flash_vars/#", QVariant(), rows("tvVariables")}});
    all.insert("embedded: code", {"TrelmDataHtml",
                                  {"InspectorHtml_general", "html_description", Gesture::Type,
                                   "html_desc"},
                                  {"InspectorHtml_general", "cb_enabled_preview", Gesture::Toggle,
                                   "enabled_preview"},
                                  {"InspectorHtml_general", "code_edit", Gesture::Type, "code_html"}});
    // The only Choose here that asks for a given entry: the link type is picked by its item data
    // instead of taking the next one.
    all.insert("embedded: frame", {"TrelmDataFrame",
                                   {"InspectorFrame_general", "component_description", Gesture::Type,
                                    "comp_desc"},
                                   {"InspectorFrame_general", "cb_enabled_preview", Gesture::Toggle,
                                    "enabled_preview"},
                                   {"InspectorFrame_general", "cb_type_link", Gesture::Choose,
                                    "link/type", webLink}});
    // The third widget is named by a path: the group box is looked for inside widget_drop_shadow,
    // not on the whole page.
    all.insert("map", {"TrelmDataGoogleMap",
                       {"InspectorBackground", "cb_border_size", Gesture::Choose, "border_size"},
                       {"InspectorBackground", "cb_corner", Gesture::Choose, "corner_size",
                        QVariant(), corners("cb_corner")},
                       {"InspectorBackground", "widget_drop_shadow/groupBox", Gesture::Toggle,
                        "shadow/enabled"}});
    all.insert("search box", {"TrelmDataSearchEngine",
                              {"InspectorSearchEngine_general", "cb_button_size", Gesture::Choose,
                               "button_width"},
                              {"InspectorButton_text", "edit_button_label", Gesture::Type,
                               English + "/label"},
                              {"InspectorButton_general", "cb_style_button", Gesture::Choose,
                               "button_style"}});
    all.insert("market place", {"TrelmDataMarketPlace",
                                {"InspectorMarketPlace_general", "tip:Add item(s)", Gesture::Press,
                                 "market_items/items/#", QVariant(), rows("treeview_items")},
                                {"InspectorMarketPlace_design", "cb_product_width", Gesture::Step,
                                 "prod_width"},
                                {"InspectorMarketPlace_design", "cb_crop_thumbnail", Gesture::Toggle,
                                 "crop_thumb"}});
    all.insert("shop block", {"TrelmDataPrestaShop",
                              {"GeneralPrestaShopInspector", "cbFilterType", Gesture::Choose,
                               "filter_type"},
                              {"GeneralPrestaShopInspector", "sbLayoutProducts", Gesture::Step,
                               "layout_products"},
                              {"InspectorGeometry", "geo_cb_keep_size_ratio", Gesture::Toggle,
                               "geometry/kp_ratio"}});
    return all;
}

// The value at path in the component's stored data; empty when absent.
QString storedValue(const WysiwygDataGeneric *data, const QString &path)
{
    // The component is serialized anew at each call, so the value read is its present state. The
    // path starts below the root element.
    QDomDocument document;
    document.setContent(data->toXmlString(XmlMapping::dumpTag, true));
    QDomElement element = document.documentElement();
    const QStringList steps = path.split(QLatin1Char('/'));
    for (const QString &step : steps) {
        // Ends the walk at once, which is why "#" makes sense only as the last step.
        if (step == QLatin1String("#"))
            return QString::number(element.childNodes().count());
        QString name = step;
        QString key;
        QString wanted;
        const int bracket = step.indexOf(QLatin1Char('['));
        // For "OBJECT[lang=en]" the bracket is at 6: the name is "OBJECT", the rest without its
        // closing bracket is "lang=en", and the split gives the key "lang" and the wanted value
        // "en".
        if (bracket > 0) {
            name = step.left(bracket);
            const QStringList condition = step.mid(bracket + 1).chopped(1).split(QLatin1Char('='));
            key = condition.value(0);
            wanted = condition.value(1);
        }
        QDomElement found;
        // Searches all levels below the element, not just its children, in document order. A path
        // may therefore skip levels, but a name that occurs more than once yields its first match.
        const QDomNodeList candidates = element.elementsByTagName(name);
        for (int i = 0; i < candidates.count() && found.isNull(); ++i) {
            const QDomElement candidate = candidates.at(i).toElement();
            if (key.isEmpty()
                || candidate.firstChildElement(key).attribute(QStringLiteral("val")) == wanted)
                found = candidate;
        }
        // A missing element reads the same as one with an empty value.
        if (found.isNull())
            return QString();
        element = found;
    }
    return element.attribute(QStringLiteral("val"));
}

// The named widget may be the slider itself or a container around it.
QAbstractSlider *sliderIn(QWidget *widget)
{
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return slider;
    return widget->findChild<QAbstractSlider *>();
}

// What a widget shows, in the form its field is stored.
QString shownValue(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return text->toPlainText();
    // Lists are compared by the data of the entry, since the component stores that and not the
    // label the user reads.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentData().toString();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return QString::number(spin->value());
    // Has to be the last case, because it also searches the children: a text edit contains scroll
    // bars, and those are sliders too.
    if (QAbstractSlider *slider = sliderIn(widget))
        return QString::number(slider->value());
    return QStringLiteral("?");
}

} // namespace

// Every component family with inspector pages, in the page editor's own
// inspector: each edit is one undo step, undo and redo bring the component
// and the pages to the state they restore, and a later edit starts from it.
class tst_InspectorPagesUndo : public QObject, private FormEditorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void eachEditIsOneStepThatStaysUndone_data();
    void eachEditIsOneStepThatStaysUndone();
    void contactFormEditsStayUndone();
    void albumAdditionsAreStepsOfTheirOwn();
    void marketPlaceCommandsAreStepsOfTheirOwn();

private:
    void open();
    WysiwygInspectorSheet *page(const Field &field) const;
    QWidget *widget(const Field &field) const;
    void edit(const Field &field);
    QString stored(const Field &field) const;
    QString shown(const Field &field) const;
    // Undo or redo as the user does: from the Edit menu, or by a jump in
    // the undo history, which leaves the selection as it is.
    void undo(bool fromHistory);
    void redo(bool fromHistory);
    // Fetched from the component at each use instead of being kept. The stored values are read
    // through it, so m_item must be set before they are asked for.
    WysiwygDataGeneric *data() const { return m_item ? m_item->componentData() : nullptr; }

    // The current folder belongs to the whole process: it is kept here to be put back after the
    // last test.
    QString m_workingFolder;
    // Set by each test once it has placed its component, and not owned here.
    WysiwygComponent *m_item = nullptr;
};

void tst_InspectorPagesUndo::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    // The editor's images are found from the installation folder.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_InspectorPagesUndo::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_InspectorPagesUndo::cleanup()
{
    // Cleared before the editor closes, so that data() can't reach into a component that is gone.
    m_item = nullptr;
    closeEditor();
}

void tst_InspectorPagesUndo::open()
{
    // The site has two languages, so texts are stored for each of them and the paths say which one
    // they read.
    openEditor({QStringLiteral("en"), QStringLiteral("fr")});
    // Pictures an album can take.
    const QString images = site->project.projectContext().imagesFolder();
    QDir().mkpath(images);
    // The image choosers set by the tests return these names.
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(images + QLatin1String(name)));
    }
    site->project.buildVirtualFolders(false);
}

WysiwygInspectorSheet *tst_InspectorPagesUndo::page(const Field &field) const
{
    return inspector()->sheetByClassName(field.page);
}

// Finds the widget in one of two ways and gives null when the page or the widget is missing; edit
// and shown both deal with that.
QWidget *tst_InspectorPagesUndo::widget(const Field &field) const
{
    WysiwygInspectorSheet *sheet = page(field);
    if (!sheet)
        return nullptr;
    if (field.widget.startsWith(QLatin1String("tip:"))) {
        // "tip:Add photo(s)" leaves "Add photo(s)" after its four leading characters. The tool tip
        // has to match exactly, and the first such button is taken.
        const QString tip = field.widget.mid(4);
        for (QAbstractButton *button : sheet->findChildren<QAbstractButton *>()) {
            if (button->toolTip() == tip)
                return button;
        }
        return nullptr;
    }
    // Each name is looked for inside the widget found before it, starting from the page. Once a
    // name is missing, the result stays null for the rest of the path.
    QWidget *found = sheet;
    const QStringList names = field.widget.split(QLatin1Char('/'));
    for (const QString &name : names)
        found = found ? found->findChild<QWidget *>(name) : nullptr;
    return found;
}

QString tst_InspectorPagesUndo::stored(const Field &field) const
{
    return storedValue(data(), field.stored);
}

QString tst_InspectorPagesUndo::shown(const Field &field) const
{
    // A field with its own function is judged by the page, because its widget is a button that
    // holds no value.
    if (field.shown)
        return field.shown(page(field));
    QWidget *shownBy = widget(field);
    // The text in brackets matches no stored value, so a missing widget fails the comparison with
    // a readable message.
    return shownBy ? shownValue(shownBy) : QStringLiteral("(no widget)");
}

// Checks that the page is offered, brings it to the front, and only then looks for the widget and
// carries out the gesture. Each check names the page or the widget, so a failing row tells which
// field of the table did not work.
void tst_InspectorPagesUndo::edit(const Field &field)
{
    // The user's actions come in events of their own: what the last one
    // started has ended.
    QCoreApplication::processEvents();
    WysiwygInspectorSheet *sheet = page(field);
    QVERIFY2(sheet, qPrintable(field.page));
    QVERIFY2(sheet->mShown, qPrintable(field.page + QLatin1String(" is not offered")));
    inspector()->showSheet(sheet);
    QWidget *target = widget(field);
    QVERIFY2(target, qPrintable(field.widget));
    QVERIFY2(target->isEnabled(), qPrintable(field.widget + QLatin1String(" is disabled")));
    switch (field.gesture) {
    case Gesture::Type:
        // Each key comes in an event of its own.
        QTest::keyClicks(target, QStringLiteral("x"));
        // The two letters arrive separately, yet the tests expect a single undo step for them: the
        // page has to join them.
        QCoreApplication::processEvents();
        QTest::keyClicks(target, QStringLiteral("y"));
        break;
    case Gesture::Choose: {
        auto *combo = qobject_cast<QComboBox *>(target);
        QVERIFY2(combo && combo->count() > 1, qPrintable(field.widget));
        // The next entry wraps round: with three entries, index 2 goes to (2 + 1) % 3 = 0. One
        // entry alone would lead back to itself, hence the check above. An unknown choice gives -1
        // and is caught below.
        const int index = field.choice.isValid() ? combo->findData(field.choice)
                                                 : (combo->currentIndex() + 1) % combo->count();
        QVERIFY2(index >= 0 && index != combo->currentIndex(), qPrintable(field.widget));
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for choices made by
        // the user. It is sent by hand for pages that listen to it.
        emit combo->activated(index);
        break;
    }
    case Gesture::Toggle:
        // A group box is switched directly. A check box is clicked near its left edge at half
        // height, on the box itself, because the middle of a wide widget may lie beyond its label,
        // where a click does nothing.
        if (auto *group = qobject_cast<QGroupBox *>(target))
            group->setChecked(!group->isChecked());
        else
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target->height() / 2));
        break;
    // Two presses in separate events, which again must end up as one undo step.
    case Gesture::Step:
        QTest::keyClick(target, Qt::Key_Up);
        QCoreApplication::processEvents();
        QTest::keyClick(target, Qt::Key_Up);
        break;
    case Gesture::Drag: {
        // The user drags with the mouse: the slider has the focus.
        QAbstractSlider *slider = sliderIn(target);
        QVERIFY(slider);
        // Focus can be given only in an active window, so the inspector is activated and waited
        // for first.
        inspector()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(inspector()));
        slider->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), slider);
        // The direction is chosen once for both moves. A slider at 1 with a minimum of 0 goes down
        // to 0 and stays there; choosing again for the second move would send it back to 1, as if
        // nothing had been edited.
        const auto step = slider->value() > slider->minimum() ? QAbstractSlider::SliderSingleStepSub
                                                              : QAbstractSlider::SliderSingleStepAdd;
        slider->triggerAction(step);
        QCoreApplication::processEvents();
        slider->triggerAction(step);
        slider->clearFocus();
        break;
    }
    case Gesture::Press:
        QTest::mouseClick(target, Qt::LeftButton);
        break;
    }
}

void tst_InspectorPagesUndo::undo(bool fromHistory)
{
    QCoreApplication::processEvents();
    // Moving the index back by one undoes exactly one step, without passing through the scene's
    // own undo.
    if (fromHistory)
        undoStack().setIndex(undoStack().index() - 1);
    else
        view->scene()->undo();
}

void tst_InspectorPagesUndo::redo(bool fromHistory)
{
    QCoreApplication::processEvents();
    // With nothing left to redo, QUndoStack limits the index to its count, so the jump changes
    // nothing. The shared test relies on this for its last redo.
    if (fromHistory)
        undoStack().setIndex(undoStack().index() + 1);
    else
        view->scene()->redo();
}

void tst_InspectorPagesUndo::eachEditIsOneStepThatStaysUndone_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("fromHistory");
    const QStringList names = families().keys();
    // Each family runs twice, for instance "map, Edit menu" and "map, history", as the two ways of
    // undoing treat the selection differently.
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name + QLatin1String(", Edit menu"))) << name << false;
        QTest::newRow(qPrintable(name + QLatin1String(", history"))) << name << true;
    }
}

// The chain is: edit A, edit B, undo B, undo A, redo A, undo A, edit C, and a redo that has
// nothing to bring back. It catches a page that keeps an undone value and writes it back with the
// next edit.
void tst_InspectorPagesUndo::eachEditIsOneStepThatStaysUndone()
{
    QFETCH(QString, family);
    QFETCH(bool, fromHistory);
    const Family kind = families().value(family);

    open();
    m_item = place(kind.typeName);
    QVERIFY(m_item);
    // Answers the picture choice with a fixed name, so that the Add button needs no user. It
    // matters for the album row only.
    if (auto *album = qobject_cast<InspectorPhotoAlbum_general *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorPhotoAlbum_general"))))
        album->setImageChooser([](QWidget *) { return QStringList{QStringLiteral("a.jpg")}; });
    // The pointers lead into kind, which lives as long as the test.
    const QList<const Field *> fields{&kind.a, &kind.b, &kind.c};
    // Compares all three fields each time, not just the one edited last, so pages behind the front
    // one are checked as well. The label tells at which stage a mismatch arose.
    const auto showsStored = [&](const char *when) {
        for (const Field *field : fields)
            QVERIFY2(shown(*field) == stored(*field),
                     qPrintable(QStringLiteral("%1, %2: %3 shows \"%4\", stored \"%5\"")
                                    .arg(QLatin1String(when), field->page, field->widget,
                                         shown(*field), stored(*field))));
    };
    showsStored("placed");
    // Placing the component is itself a step, so the count starts at 1 here.
    QCOMPARE(undoStack().count(), 1);
    const QString a0 = stored(kind.a);
    const QString b0 = stored(kind.b);
    const QString c0 = stored(kind.c);

    edit(kind.a);
    const QString a1 = stored(kind.a);
    // Without this, a gesture that changed nothing would let the undo checks below pass for no
    // reason.
    QVERIFY2(a1 != a0, qPrintable(kind.a.widget));
    QCOMPARE(undoStack().count(), 2);
    showsStored("A edited");

    edit(kind.b);
    const QString b1 = stored(kind.b);
    QVERIFY2(b1 != b0, qPrintable(kind.b.widget));
    // The page of B must not write an old value of A along with its own.
    QCOMPARE(stored(kind.a), a1);
    QCOMPARE(undoStack().count(), 3);
    showsStored("B edited");

    undo(fromHistory);
    QCOMPARE(stored(kind.b), b0);
    QCOMPARE(stored(kind.a), a1);
    showsStored("B undone");

    undo(fromHistory);
    QCOMPARE(stored(kind.a), a0);
    QCOMPARE(stored(kind.b), b0);
    showsStored("A undone");

    redo(fromHistory);
    QCOMPARE(stored(kind.a), a1);
    showsStored("A redone");
    // Leaves the stack as before the redo: only the placing is in force, with A and B both waiting
    // to be redone.
    undo(fromHistory);
    QCOMPARE(stored(kind.a), a0);

    edit(kind.c);
    QVERIFY2(stored(kind.c) != c0, qPrintable(kind.c.widget));
    // A and B were undone before this edit. A page still holding a1 or b1 would have stored it
    // again together with C.
    QCOMPARE(stored(kind.a), a0);
    QCOMPARE(stored(kind.b), b0);
    // A new edit drops the undone steps: of the three on the stack the placing stays, and C makes
    // two.
    QCOMPARE(undoStack().count(), 2);
    QVERIFY(!undoStack().canRedo());
    // Nothing can be redone, so this must leave A and B at their first values.
    redo(fromHistory);
    QCOMPARE(stored(kind.a), a0);
    QCOMPARE(stored(kind.b), b0);
    showsStored("C edited");
}

void tst_InspectorPagesUndo::contactFormEditsStayUndone()
{
    open();
    m_item = place(QStringLiteral("TrelmDataContactForm"));
    QVERIFY(m_item);
    WysiwygInspectorSheet *fields = inspector()->sheetByClassName(QStringLiteral("InspectorForm_general"));
    QVERIFY(fields);
    inspector()->showSheet(fields);
    // Has no function of its own for what is shown, since this test compares only the stored
    // number and counts the entries of the list itself.
    const Field count{"InspectorForm_general", "tbAdd", Gesture::Press, "nb_form_fields"};
    const Field address{"InspectorForm_general", "edit_email", Gesture::Type, "form_email"};
    const Field title{"InspectorForm_general", "edit_email_title", Gesture::Type, "form_email_title"};
    const QString fieldCount = stored(count);
    const QString storedTitle = stored(title);
    const QString storedAddress = stored(address);
    // The labels of all fields lie in one stored value, so the checks below look for the typed
    // word inside it.
    const QString labels = storedValue(data(), English + QLatin1String("/labels"));

    // A field added, its label typed, the mail address typed: three steps.
    edit(count);
    QCOMPARE(stored(count).toInt(), fieldCount.toInt() + 1);
    auto *pages = fields->findChild<QStackedWidget *>(QStringLiteral("swPages"));
    QVERIFY(pages);
    QLineEdit *label = nullptr;
    // Adding a field brings its own page to the front of the stack. The line edit for its label is
    // recognised by the end of its object name, which has one of two forms.
    for (QLineEdit *candidate : pages->currentWidget()->findChildren<QLineEdit *>()) {
        if (candidate->objectName().endsWith(QLatin1String("_leContent"))
            || candidate->objectName().endsWith(QLatin1String("_leText")))
            label = candidate;
    }
    QVERIFY(label);
    // Ends the event of the press, so that the typed label counts as an action of its own.
    QCoreApplication::processEvents();
    QTest::keyClicks(label, QStringLiteral("Phone"));
    QVERIFY(storedValue(data(), English + QLatin1String("/labels")).contains(QLatin1String("Phone")));
    edit(address);
    // Placing, adding the field, the label and the address make four: the five letters of the
    // label are one step.
    QCOMPARE(undoStack().count(), 4);

    // Each undo takes back one of them.
    undo(false);
    QCOMPARE(stored(address), storedAddress);
    QVERIFY(storedValue(data(), English + QLatin1String("/labels")).contains(QLatin1String("Phone")));
    undo(false);
    QVERIFY(!storedValue(data(), English + QLatin1String("/labels")).contains(QLatin1String("Phone")));
    QCOMPARE(stored(count).toInt(), fieldCount.toInt() + 1);
    undo(false);
    QCOMPARE(stored(count), fieldCount);
    QCOMPARE(shown(address), storedAddress);
    // The list of fields on the page has to shrink back as well, not just the stored number.
    QCOMPARE(fields->findChild<QComboBox *>(QStringLiteral("cb_index_current_field"))->count(),
             fieldCount.toInt());

    // A letter typed into the mail title brings none of them back.
    edit(title);
    QCOMPARE(stored(title), storedTitle + QLatin1String("xy"));
    QCOMPARE(stored(count), fieldCount);
    QCOMPARE(stored(address), storedAddress);
    QCOMPARE(storedValue(data(), English + QLatin1String("/labels")), labels);
    // The three undone steps are gone from the stack: the placing and the title remain.
    QCOMPARE(undoStack().count(), 2);
}

void tst_InspectorPagesUndo::albumAdditionsAreStepsOfTheirOwn()
{
    open();
    m_item = place(QStringLiteral("TrelmDataPhotoAlbum"));
    QVERIFY(m_item);
    auto *album = qobject_cast<InspectorPhotoAlbum_general *>(
        inspector()->sheetByClassName(QStringLiteral("InspectorPhotoAlbum_general")));
    QVERIFY(album);
    const Field add{"InspectorPhotoAlbum_general", "tip:Add photo(s)", Gesture::Press,
                    "img_collection/images/#"};
    // Counted after the placing, so the checks below hold whatever is already on the stack.
    const int steps = undoStack().count();

    album->setImageChooser([](QWidget *) { return QStringList{QStringLiteral("a.jpg")}; });
    edit(add);
    QCOMPARE(stored(add), QStringLiteral("1"));
    // The same picture is picked twice in one go. One picture in the album plus b and c makes
    // three, so the repeated name is not added again.
    album->setImageChooser([](QWidget *) {
        return QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("b.jpg")};
    });
    edit(add);
    QCOMPARE(stored(add), QStringLiteral("3"));
    // One press is one step, however many pictures it adds.
    QCOMPARE(undoStack().count(), steps + 2);

    // Takes back both pictures of the second press together.
    undo(false);
    QCOMPARE(stored(add), QStringLiteral("1"));
    QCOMPARE(album->imagesView()->count(), 1);
    undo(false);
    QCOMPARE(stored(add), QStringLiteral("0"));
    QCOMPARE(album->imagesView()->count(), 0);
    // Redone by a jump in the history, unlike the undos above, and the list on the page has to
    // follow that too.
    redo(true);
    QCOMPARE(stored(add), QStringLiteral("1"));
    QCOMPARE(album->imagesView()->count(), 1);
}

void tst_InspectorPagesUndo::marketPlaceCommandsAreStepsOfTheirOwn()
{
    open();
    m_item = place(QStringLiteral("TrelmDataMarketPlace"));
    QVERIFY(m_item);
    WysiwygInspectorSheet *general =
        inspector()->sheetByClassName(QStringLiteral("InspectorMarketPlace_general"));
    QVERIFY(general);
    inspector()->showSheet(general);
    auto *list = general->findChild<QTreeWidget *>(QStringLiteral("treeview_items"));
    QVERIFY(list && list->topLevelItemCount() > 0);
    // Finds a button of the general page by its exact tool tip, or gives null, which press reports
    // under the name of the tip.
    const auto button = [general](const QString &tip) -> QAbstractButton * {
        for (QAbstractButton *candidate : general->findChildren<QAbstractButton *>()) {
            if (candidate->toolTip() == tip)
                return candidate;
        }
        return nullptr;
    };
    // The rows in the order shown. A move changes this list while the number of items stays the
    // same, so the count alone could not reveal it.
    const auto titles = [list] {
        QStringList result;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            result << list->topLevelItem(row)->text(0);
        return result;
    };
    // Looks the button up again at each press and insists that it is enabled, since a click on a
    // disabled one would silently do nothing.
    const auto press = [&button](const char *tip) {
        QCoreApplication::processEvents();
        QAbstractButton *target = button(QLatin1String(tip));
        QVERIFY2(target && target->isEnabled(), tip);
        QTest::mouseClick(target, Qt::LeftButton);
    };
    const QString items = QStringLiteral("market_items/items/#");
    const int count = storedValue(data(), items).toInt();
    const QStringList before = titles();
    const int steps = undoStack().count();

    // The commands act on the list's current item, so the first row is chosen before duplicating.
    list->setCurrentItem(list->topLevelItem(0));
    press("Duplicate item(s)");
    QCOMPARE(storedValue(data(), items).toInt(), count + 1);
    press("Add item(s)");
    QCOMPARE(storedValue(data(), items).toInt(), count + 2);
    const QStringList added = titles();
    // Drops whatever the last command left selected, so that the move concerns the top row alone.
    // With at least three rows by now, there is room below it.
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(0));
    press("Move item(s) down");
    const QStringList moved = titles();
    QVERIFY(moved != added);
    // Duplicate, add and move are one step each.
    QCOMPARE(undoStack().count(), steps + 3);

    // The undos run in reverse order: first the move, seen in the order of the titles, then the
    // added item, then the duplicate.
    undo(false);
    QCOMPARE(titles(), added);
    undo(false);
    QCOMPARE(storedValue(data(), items).toInt(), count + 1);
    QCOMPARE(titles().size(), count + 1);
    undo(false);
    QCOMPARE(storedValue(data(), items).toInt(), count);
    QCOMPARE(titles(), before);

    // A removal undone after a later add takes back the removal only.
    redo(false);
    // The two redos bring back the duplicate and the added item, but not the move: the site is at
    // count + 2 again, in the order before the move.
    redo(false);
    list->setCurrentItem(list->topLevelItem(0));
    press("Remove item(s)");
    QCOMPARE(storedValue(data(), items).toInt(), count + 1);
    undo(false);
    QCOMPARE(storedValue(data(), items).toInt(), count + 2);
    // The removed item returns to its old place in the list, not to the end.
    QCOMPARE(titles(), added);
}

QUILLORA_TEST_MAIN(tst_InspectorPagesUndo)
#include "tst_inspectorpagesundo.moc"
