/*
 * The constructor of EditorSite works in a fixed order: settings, template, the two pages that
 * name it, the page without one, and last the load whose result is kept in opened. Pages are put
 * together in memory with addBox(), setTitle() and setMultilingual(), and reach the folder through
 * save(). ViewBox holds what is stored and creates the ViewBoxModule that paints it. The temporary
 * folder lives as long as the object, so a test keeps its EditorSite for as long as it uses the
 * project.
 */
#pragma once

// A real site folder for the tests of the page editor view: written to disk
// by one project, then opened by the project the tests use, which becomes
// the current one. Its components are ViewBox: a filled box whose colour is
// stored with it and whose per-language records are TestTextRecord. Several
// test classes of one program may include it: the classes register once.

#include "model/values/languagedependantdatapage.h"
#include "core/values/multilanguagesupportsetting.h"
#include "model/site/layerlistdata.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/testcomponentdata.h"
#include "support/inlineregistration.h"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

// Paints a ViewBox from its data and keeps no state of its own. It names no inspector sheets.
class ViewBoxModule : public WysiwygModuleGeneric
{
public:
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Box"); }
};

class ViewBox : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        // The base class maps its own fields first. A field left out of this function would come
        // back from the file with its default, here red.
        TrelmDataGeneric::mapData(ctx);
        mapString(ctx, QStringLiteral("fill"), &fill);
    }
    WysiwygModuleGeneric *createModule() override { return new ViewBoxModule; }

    // The text of its record for language; empty without one.
    QString text(const QString &language)
    {
        // Asked for with false, so reading a text is not meant to add a record; setText() asks
        // with true and names the class to make.
        auto *record = dynamic_cast<TestTextRecord *>(lang_datas.languageData(language, false, QString()));
        return record ? record->text : QString();
    }
    void setText(const QString &language, const QString &text)
    {
        auto *record = dynamic_cast<TestTextRecord *>(
            lang_datas.languageData(language, true, QStringLiteral("TestTextRecord")));
        // A record of another class fails the cast, and the text is then dropped without notice.
        if (record)
            record->text = text;
    }

    QString fill = QStringLiteral("#ff0000");
};
QUILLORA_REGISTER_XML_CLASS_INLINE(ViewBox);

// Stands below ViewBox because the cast needs the complete type, and is inline because several
// sources may include this header.
inline void ViewBoxModule::paintComponent(QPainter *painter)
{
    const auto *box = dynamic_cast<const ViewBox *>(data());
    // Filled from (0, 0) with the size alone: the box's position plays no part here. Data that is
    // not a ViewBox is painted black.
    painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)),
                      QColor(box ? box->fill : QStringLiteral("#000000")));
}

struct EditorSite
{
    // The site's pages: "index.wpml" (the home page) and "other.wpml" on
    // template "t.wtml", whose component in layer 7 lies in a layer the
    // template hides; "plain.wpml" without template.
    explicit EditorSite(const QStringList &languages = {QStringLiteral("en"), QStringLiteral("fr")})
    {
        // The slash at the end matters, as the folder names below are appended to root directly.
        root = dir.path() + QStringLiteral("/site_1/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        QDir().mkpath(root + QStringLiteral("resources/images"));

        // Separate from the member project and gone when the constructor ends, so what the tests
        // see in project was read from the files.
        WebProject writer;
        writer.projectContext().setRootFolder(root);
        writer.projectFileName() = QStringLiteral("web_project.xml");
        SiteLanguageSettings settings;
        // A single language makes the site monolingual; the default pair makes it multilingual.
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        writer.setLanguageSettings(settings);
        writer.projectContext().setHomePage(QStringLiteral("index.wpml"));
        writer.save();

        WebPageData templatePage(&writer, QStringLiteral("t.wtml"));
        templatePage.backgroundProperties()->workspace().setSize(QSize(800, 600));
        addBox(templatePage, QRect(300, 20, 80, 40), QStringLiteral("#00ff00"), 7);
        addBox(templatePage, QRect(500, 300, 60, 60), QStringLiteral("#0000ff"));
        LayerListData layers;
        LayerItemData hidden;
        // Must equal the layer given to the green box above, since the id is what ties the two
        // together. The blue box keeps the default layer -1.
        hidden.id = 7;
        hidden.title = QStringLiteral("hidden");
        hidden.hidden = true;
        layers.items.append(hidden);
        templatePage.setLayers(layers);
        setMultilingual(templatePage, true);
        templatePage.markModified();
        templatePage.save();

        for (const QString &name : {QStringLiteral("index.wpml"), QStringLiteral("other.wpml")}) {
            WebPageData page(&writer, name);
            page.backgroundProperties()->setTemplateName(QStringLiteral("t.wtml"));
            // Apart from the file name, this height is the only thing in which the two pages
            // differ.
            if (name == QLatin1String("other.wpml"))
                page.backgroundProperties()->template_page_height = 900;
            ViewBox *box = addBox(page, QRect(20, 20, 100, 50), QStringLiteral("#ff0000"));
            box->setText(QStringLiteral("en"), QStringLiteral("hello"));
            box->setText(QStringLiteral("fr"), QStringLiteral("bonjour"));
            setMultilingual(page, true);
            setTitle(page, QStringLiteral("en"), QStringLiteral("Hello"));
            setTitle(page, QStringLiteral("fr"), QStringLiteral("Bonjour"));
            page.markModified();
            page.save();
        }

        WebPageData plain(&writer, QStringLiteral("plain.wpml"));
        plain.backgroundProperties()->workspace().setSize(QSize(800, 500));
        // Starts at x = 900 and ends at 1100, wholly to the right of the 800 wide workspace, so
        // this page has content outside its bounds.
        addBox(plain, QRect(900, 30, 200, 100), QStringLiteral("#ffff00"));
        plain.markModified();
        plain.save();

        // A failed load is only noted here, and the project becomes the current one all the same;
        // tests check opened first.
        opened = project.load(root, false);
        WebProject::setCurrent(&project);
    }

    ~EditorSite()
    {
        // Another project may have become the current one meanwhile, and that one must stay.
        if (WebProject::current() == &project)
            WebProject::setCurrent(nullptr);
    }

    // The page owns the box. The returned pointer is for filling it in further and is valid only
    // while the page keeps the component.
    static ViewBox *addBox(WebPageData &page, const QRect &box, const QString &fill, int layer = -1)
    {
        auto component = std::make_unique<ViewBox>();
        component->geometry.pos = box.topLeft();
        component->geometry.size = box.size();
        component->geometry.layer = layer;
        component->fill = fill;
        // Taken before the move, which leaves component null.
        ViewBox *raw = component.get();
        page.components().append(std::move(component));
        return raw;
    }

    static void setMultilingual(WebPageData &page, bool on)
    {
        MultilanguageSupportSetting setting;
        setting.setEnabled(on);
        page.setMultilanguageSupport(setting);
    }

    static void setTitle(WebPageData &page, const QString &language, const QString &title)
    {
        if (auto *record = dynamic_cast<LanguageDependantDataPage *>(page.languageData(language, true)))
            record->setWebTitle(title);
    }

    // Accepts a null page, so the result of a failed reread() can be passed in and gives an empty
    // title.
    static QString title(WebPageData *page, const QString &language)
    {
        auto *record = page ? dynamic_cast<LanguageDependantDataPage *>(page->findLanguageData(language))
                            : nullptr;
        return record ? record->webTitle() : QString();
    }

    // The page as its file holds it now, read afresh.
    std::unique_ptr<WebPageData> reread(const QString &name)
    {
        // A new object instead of the page the project may have open, so changes not yet saved do
        // not show. Null when the file cannot be loaded.
        auto page = std::make_unique<WebPageData>(&project, name);
        if (!page->load())
            return nullptr;
        return page;
    }

    // Declared before project and so destroyed after it: the folder is still there while the
    // project is torn down.
    QTemporaryDir dir;
    QString root;
    WebProject project;
    bool opened = false;
};
