/*
 * Creates buttons in a scene from the XML of a TrelmDataButton and examines the data their
 * components then hold. The isNew flag given to create() separates the two main situations: a
 * placed button receives a starting size, look and label, a stored one keeps what its XML says.
 * Both init() and cleanup() run around each test slot, so each starts with an empty scene of its
 * own. The image case changes the live data directly, then calls the module's geometryChanged() to
 * have the images refitted.
 */
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include "support/testprogram.h"

#include <QtTest>

// The button's editor object: what a placed button starts with, how the
// state images follow its size, its pages and its drawing.
class TestTrelmModuleButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placedButton();
    void blogButtonLabel();
    void storedButtonKeepsItsLook();
    void imagesFollowTheSize();
    void pagesAndTitle();

private:
    WysiwygComponent *create(const TrelmDataButton &data, bool isNew);
    static TrelmDataButton *dataOf(WysiwygComponent *item)
    {
        // Null comes back both for a missing component and for data of another class, so callers
        // need a single check.
        return item ? dynamic_cast<TrelmDataButton *>(item->componentData()) : nullptr;
    }

    std::unique_ptr<WysiwygScene> m_scene;
};

void TestTrelmModuleButton::init()
{
    m_scene = std::make_unique<WysiwygScene>();
    m_scene->setSceneRect(0, 0, 1000, 1000);
}

void TestTrelmModuleButton::cleanup()
{
    m_scene.reset();
}

WysiwygComponent *TestTrelmModuleButton::create(const TrelmDataButton &data, bool isNew)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataButton"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    return m_scene->componentById(id);
}

void TestTrelmModuleButton::placedButton()
{
    WysiwygComponent *item = create(TrelmDataButton(), true);
    TrelmDataButton *button = dataOf(item);
    QVERIFY(button);
    QCOMPARE(button->geometry.size, QSize(130, 30));
    QCOMPARE(button->lang_datas.count(), 1);
    // The starting label is filed under the empty language name.
    QCOMPARE(button->languageData(QString(), false)->label, QStringLiteral("Sample text"));
    const ButtonGraphicProperties &look = button->graphic_props;
    QCOMPARE(look.button_style, 2);
    QVERIFY(look.enabled_over && look.enabled_active);
    // One background for each state index; the last two states share the darker grey.
    const QColor backgrounds[] = {QColor("#5c5c5c"), QColor("#3d3d3d"), QColor("#3d3d3d")};
    for (int index = 0; index < 3; ++index) {
        const ButtonStateProperties *state = look.state(index);
        QCOMPARE(state->bg.color.color(), backgrounds[index]);
        QCOMPARE(state->font_color.color(), QColor(Qt::white));
        QVERIFY(state->personalized_bg && state->personalized_text && state->chain_colors);
        // The other colours derive from the state's background. The border equals it, and the 3D
        // colour is 150 % as bright: #5c5c5c, 92 per channel, gives 138, or #8a8a8a.
        QCOMPARE(state->border_color.color(), backgrounds[index]);
        QCOMPARE(state->bg_3d_color.color(), backgrounds[index].lighter(150));
        // 102 of 255 is an opacity of 40 %.
        QCOMPARE(state->inner_border_color.color().alpha(), 102);
    }
    QCOMPARE(item->minimumSize(), QSize(5, 5));
}

void TestTrelmModuleButton::blogButtonLabel()
{
    TrelmDataButton data;
    // The link type is set before the button is created, because the starting label depends on it:
    // a blog link gets the text with a % sign in it.
    data.graphic_props.link.setTypeValue(HyperLink::BlogLink);
    TrelmDataButton *button = dataOf(create(data, true));
    QVERIFY(button);
    QCOMPARE(button->languageData(QString(), false)->label, QStringLiteral("Sample % comments"));
}

void TestTrelmModuleButton::storedButtonKeepsItsLook()
{
    TrelmDataButton data;
    data.geometry.size = QSize(70, 20);
    // Without a second argument, languageData() adds the missing language, so its result can be
    // written to at once.
    data.languageData(QStringLiteral("en"))->label = QStringLiteral("Stored");
    WysiwygComponent *item = create(data, false);
    TrelmDataButton *button = dataOf(item);
    QVERIFY(button);
    QCOMPARE(button->geometry.size, QSize(70, 20));
    QCOMPARE(button->languageData(QStringLiteral("en"), false)->label, QStringLiteral("Stored"));
    QCOMPARE(button->graphic_props.button_style, 0);
    // With false, a missing language gives null. No starting text was therefore added beside the
    // stored English one.
    QVERIFY(!button->languageData(QString(), false));
    QCOMPARE(item->minimumSize(), QSize(5, 5));
}

void TestTrelmModuleButton::imagesFollowTheSize()
{
    WysiwygComponent *item = create(TrelmDataButton(), true);
    TrelmDataButton *button = dataOf(item);
    QVERIFY(button);
    for (int index = 0; index < 3; ++index)
        button->graphic_props.state(index)->picto_percent_size = 50;
    // A move alone refits the images to the stored size.
    item->module()->geometryChanged(QStringLiteral("moving"));
    for (int index = 0; index < 3; ++index) {
        const ButtonStateProperties *state = button->graphic_props.state(index);
        // The pictogram takes 50 % of each side, 130 by 30 giving 65 by 15, while the background
        // image below fills the whole button.
        QCOMPARE(state->picto.transformation().size(), QSize(65, 15));
        QVERIFY(state->picto.transformation().keepRatio());
        QCOMPARE(state->bg.image.transformation().size(), QSize(130, 30));
    }
    // Writing the size alone refits nothing. The call after it reads the new size: 50 % of 100 by
    // 40 is 50 by 20.
    button->geometry.size = QSize(100, 40);
    item->module()->geometryChanged(QStringLiteral("moving"));
    QCOMPARE(button->graphic_props.state_normal.picto.transformation().size(), QSize(50, 20));
}

void TestTrelmModuleButton::pagesAndTitle()
{
    TrelmModuleButton module;
    QCOMPARE(module.inspectorSheetNames(),
             QStringList({"InspectorButton_general", "InspectorButton_text", "InspectorHyperlink",
                          "InspectorGeometry"}));
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Button properties"));
    QVERIFY(module.isRotatable());
    // The module has no component here and all three arguments are null; the answer must still be
    // false.
    QVERIFY(!module.onPropertyChanged(nullptr, nullptr, nullptr));
}

QUILLORA_TEST_MAIN(TestTrelmModuleButton)
#include "tst_trelmmodulebutton.moc"
