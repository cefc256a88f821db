// Fixture sites whose published PHP answers visitors: the forms, the
// protected pages, the members' page and the blogs.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdatacontactform5.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "model/publication/customconnexionsettings.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/text/trelmlanguagedatarichtext.h"

#include <QMap>

namespace RuntimeFixtures {

// Mail forms: on the home page a contact form with the six sample fields a
// new one gets, made stricter (field 1 and the list mandatory, field 3 at
// most 5 characters, field 2 with a default), an e-mail field and a group
// of check boxes; on "form" a form of four fields; on "noemail" a form
// without an address, which its script cannot send.
void buildForms(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *contact = SiteFolder::addComponent<TrelmDataContactForm>(home, QRect(20, 20, 400, 760));
    const int kinds[] = {TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeEditText,
                         TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeList,
                         TrelmDataContactForm::TypeLabel, TrelmDataContactForm::TypeTextArea,
                         TrelmDataContactForm::TypeEditEmail, TrelmDataContactForm::TypeCheckBox};
    QStringList labels;
    for (int i = 0; i < 8; ++i) {
        ContactFormFieldRecord field;
        field.setType(kinds[i]);
        if (i == 5) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        labels << QStringLiteral("Sample field %1").arg(i + 1);
        contact->form_items.append(field);
    }
    contact->form_items[0].setMandatory(true);
    contact->form_items[2].setMaxChar(5);
    contact->form_items[3].setMandatory(true);
    contact->nb_form_fields = 8;
    contact->form_email = QStringLiteral("owner@example.org");
    contact->form_email_title = QStringLiteral("Sample mail title");
    for (const QString &language : SiteLanguages) {
        TrelmLanguageDataContactForm *texts = contact->languageData(language);
        texts->setLabels(labels);
        texts->setDefaultVals({"", "Paris", "", "", "", "", "", ""});
        texts->setVals({"", "", "", "Sample list val 1,Sample list val 2", "", "", "",
                        "red,green,blue"});
    }

    const auto addForm = [&site](const QString &page, const QString &address) {
        auto *form = SiteFolder::addComponent<TrelmDataForm>(site.addPage(page),
                                                             QRect(20, 20, 400, 300));
        const int types[] = {FormFieldRecord::Label, FormFieldRecord::TextInput,
                             FormFieldRecord::EmailInput, FormFieldRecord::TextArea};
        for (int type : types) {
            FormFieldRecord field;
            field.type = type;
            if (type == FormFieldRecord::TextArea)
                field.height = 80;
            form->form_items.append(field);
        }
        form->form_items[1].is_mandatory = true;
        form->nb_form_fields = 4;
        form->form_email = address;
        form->form_email_title = QStringLiteral("Form title");
        for (const QString &language : SiteLanguages)
            form->languageData(language)->setLabels(
                {QStringLiteral("Write to us"), QStringLiteral("Name"), QStringLiteral("Email"),
                 QStringLiteral("Message")});
    };
    addForm(QStringLiteral("form.wpml"), QStringLiteral("owner@example.org"));
    addForm(QStringLiteral("noemail.wpml"), QString());

    // A contact form as the editor makes a new one, on a page outside the
    // site's languages.
    auto *sample = SiteFolder::addComponent<TrelmDataContactForm>(
        site.addPage(QStringLiteral("sample.wpml"), false), QRect(20, 20, 100, 100));
    TrelmModuleForm().fillSampleContent(sample);
    sample->form_email = QStringLiteral("owner@example.org");

    // An older version-5 form beside a colour zone: the form writes nothing
    // on its page.
    WebPageData *older = site.addPage(QStringLiteral("form5.wpml"));
    SiteFolder::addComponent<TrelmDataContactForm5>(older, QRect(20, 20, 300, 200));
    addZone(older, QRect(20, 240, 100, 50), Qt::gray);
}

// A form of one line of at most 20 characters, which a browser sends by
// itself when Enter is pressed in it.
void buildSingleLineForm(SiteFolder &site)
{
    auto *form = SiteFolder::addComponent<TrelmDataForm>(site.addPage(QStringLiteral("index.wpml")),
                                                         QRect(20, 20, 400, 200));
    for (int type : {int(FormFieldRecord::Label), int(FormFieldRecord::TextInput)}) {
        FormFieldRecord field;
        field.type = type;
        form->form_items.append(field);
    }
    form->form_items[1].is_mandatory = true;
    form->form_items[1].max_char = 20;
    form->nb_form_fields = 2;
    form->form_email = QStringLiteral("owner@example.org");
    form->form_email_title = QStringLiteral("Form title");
    for (const QString &language : SiteLanguages)
        form->languageData(language)->setLabels({QStringLiteral("Write to us"),
                                                 QStringLiteral("Name")});
}

namespace {

// Counts the start hooks that run: what every runtime file's start-up
// goes through.
const char StartCounter[] =
    "<script type=\"text/javascript\">ZU_onStart(function () {"
    " document.zuStarts = (document.zuStarts || 0) + 1; });</script>";

} // namespace

// A protected home page (site password "secret") with a text, a picture
// of its own ("members.png"), a picture it shares with the open page beside
// it ("shared.png"), a scripted link and the start counter.
void buildProtected(SiteFolder &site)
{
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->setProtectedPage(true);
    home->backgroundProperties()->head_code = QLatin1String(StartCounter);
    // A background that follows the page's left edge.
    addPicture(site, QStringLiteral("tile.png"), QSize(40, 40), Qt::magenta);
    PageProperties *background = home->backgroundProperties();
    background->backgroundImage().setImageName(QStringLiteral("tile.png"));
    background->bg_repeat_h = false;
    background->bg_repeat_v = false;
    background->type_bg_img = 0;
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(20, 20, 300, 40));
    setText(text, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Members only"));
    TrelmDataColorZone *script = addZone(home, QRect(20, 100, 100, 50), Qt::darkYellow);
    script->link.js_onclick =
        QStringLiteral("document.zuScriptRuns = (document.zuScriptRuns || 0) + 1;");
    addPicture(site, QStringLiteral("members.png"), QSize(60, 40), Qt::darkGreen);
    addPicture(site, QStringLiteral("shared.png"), QSize(60, 40), Qt::darkRed);
    auto *members = SiteFolder::addComponent<TrelmDataImage>(home, QRect(200, 100, 60, 40));
    members->roll_over.setImage(QStringLiteral("members.png"));
    auto *shared = SiteFolder::addComponent<TrelmDataImage>(home, QRect(300, 100, 60, 40));
    shared->roll_over.setImage(QStringLiteral("shared.png"));
    WebPageData *open = site.addPage(QStringLiteral("open.wpml"));
    addZone(open, QRect(20, 20, 100, 50), Qt::gray);
    SiteFolder::addComponent<TrelmDataImage>(open, QRect(20, 100, 60, 40))
        ->roll_over.setImage(QStringLiteral("shared.png"));
}

// A home page under construction that still has components.
void buildConstruction(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->setUnderConstruction(true);
    home->backgroundProperties()->head_code = QLatin1String(StartCounter);
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(20, 20, 300, 40));
    setText(text, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Coming soon"));
}

// A members' page behind the site password "secret", French first and
// English second: "index" and "membres" both carry a menu (home, members,
// the other language); "membres" holds a text of each language and a
// picture of its own ("members.png"). Each page has a title in each
// language, as a site that is done has.
void buildMembers(SiteFolder &site)
{
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    DynMenuItem menu;
    menu.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    menu.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("membres.wpml")));
    menu.appendChild(menuEntry(HyperLink::LanguageLink))
        .nodeData().link().setTargetLanguage(QStringLiteral("en"));
    const QMap<QString, QStringList> labels{{"fr", {"Accueil", "Membres", "English"}},
                                           {"en", {"Home", "Members", "Fran\u00e7ais"}}};
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    addMenu(home, QRect(20, 20, 400, 30), false, menu, labels);
    WebPageData *members = site.addPage(QStringLiteral("membres.wpml"));
    setPageTexts(members, {{"fr", "Membres"}, {"en", "Members"}});
    members->setProtectedPage(true);
    addMenu(members, QRect(20, 20, 400, 30), false, menu, labels);
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(members, QRect(20, 80, 300, 40));
    text->languageData(QStringLiteral("fr"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Texte des membres");
    text->languageData(QStringLiteral("en"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Members text");
    addPicture(site, QStringLiteral("members.png"), QSize(60, 40), Qt::darkGreen);
    SiteFolder::addComponent<TrelmDataImage>(members, QRect(20, 140, 60, 40))
        ->roll_over.setImage(QStringLiteral("members.png"));
}

// Buttons leading to the blogs "news" and "other".
void buildBlogButtons(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    TrelmDataButton *news = addButton(home, QRect(20, 20, 140, 40), QStringLiteral("News"));
    news->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    news->graphic_props.link.setUrl(QStringLiteral(" news "));
    TrelmDataButton *other = addButton(home, QRect(180, 20, 140, 40), QStringLiteral("Other"));
    other->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    other->graphic_props.link.setUrl(QStringLiteral("other"));
}

// The forms of buildForms (the contact form on the home page) and, on a
// page of their own, the blog buttons of buildBlogButtons: a site whose
// messages and comments both mail its owner.
void buildBlogAndForms(SiteFolder &site)
{
    buildForms(site);
    WebPageData *blog = site.addPage(QStringLiteral("blog.wpml"));
    TrelmDataButton *news = addButton(blog, QRect(20, 20, 140, 40), QStringLiteral("News"));
    news->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    news->graphic_props.link.setUrl(QStringLiteral("news"));
}

// The site of "blog_forms" with a members' page, "membres" (site password
// "secret"), behind the gate.
void buildBlogFormsAndMembers(SiteFolder &site)
{
    buildBlogAndForms(site);
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    WebPageData *members = site.addPage(QStringLiteral("membres.wpml"));
    members->setProtectedPage(true);
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(members, QRect(20, 20, 300, 40));
    setText(text, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Members only"));
}

// Two buttons showing the number of comments of the blogs "news" and
// "other" in their labels.
void buildBlogCountButtons(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    const QString label = QStringLiteral("Comments (%)");
    TrelmDataButton *news = addButton(home, QRect(20, 20, 160, 40), label);
    news->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    news->graphic_props.link.setUrl(QStringLiteral("news"));
    TrelmDataButton *other = addButton(home, QRect(200, 20, 160, 40), label);
    other->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    other->graphic_props.link.setUrl(QStringLiteral("other"));
}

// The blog's comments kept by SQLite; new comments mailed to the owner.
void blogWebSpace(CustomConnexionSettings &publication)
{
    publication.sqlSettings.enabled = true;
    publication.sqlSettings.sqlDriver = 1;
    publication.setDefaultEmail(QStringLiteral("owner@example.org"));
}

// No database set for the web space.
void blogWebSpaceWithoutSql(CustomConnexionSettings &publication)
{
    publication.sqlSettings.enabled = false;
    publication.setDefaultEmail(QStringLiteral("owner@example.org"));
}
} // namespace RuntimeFixtures
