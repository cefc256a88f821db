/*
 * Shows one link widget and binds it to the link field of the image, colour zone or button being
 * inspected. The constructor builds the widget, and initMapProperties() then fills it and binds
 * the link through the properties manager. The e-mail check box goes another way: it is read from
 * and written to the global settings of the current site, not the component.
 */
#include "editor/scene/inspectorhyperlink.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/image/trelmdataimage.h"
#include "editor/links/trelmlinkwidget.h"
#include "editor/scene/wysiwyginspector.h"
#include "editor/scene/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "generation/siteglobalsettingsresource.h"
#include "model/site/webproject.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Null when there is no current site or its settings container is of another type, so callers test
// the result.
SiteGlobalSettingsResource *siteSettings()
{
    WebProject *site = WebProject::current();
    return site ? dynamic_cast<SiteGlobalSettingsResource *>(site->globalSettingsContainer())
                : nullptr;
}

} // namespace

InspectorHyperlink::InspectorHyperlink(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Null when the parent is not a WysiwygInspector; the link widget is then given a null host.
    auto *hostInspector = qobject_cast<WysiwygInspector *>(parent);

    setWindowTitle(tr("Hyperlink properties"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_hyperlinkClass"));
    resize(200, 316);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    lwLink = new TrelmLinkWidget(this, DefaultLinkOptions);
    lwLink->setObjectName(QStringLiteral("lwLink"));
    verticalLayout->addWidget(lwLink);
    QMetaObject::connectSlotsByName(this);

    lwLink->setOptions(DefaultLinkOptions);
    lwLink->setHostInspector(hostInspector);
    // Connected by hand, since the slot's name does not have the on_object_signal form that
    // connectSlotsByName() looks for.
    connect(lwLink->ui.cb_has_email, &QCheckBox::toggled, this,
            &InspectorHyperlink::onHasEmailChanged);
}

InspectorHyperlink::~InspectorHyperlink() = default;

int InspectorHyperlink::minimumSheetHeight() const
{
    return 0;
}

QString InspectorHyperlink::iconName() const
{
    return QStringLiteral("link.png");
}

bool InspectorHyperlink::acceptsMultipleSelection() const
{
    return false;
}

void InspectorHyperlink::setLinkOption(int options)
{
    lwLink->setOptions(options);
}

void InspectorHyperlink::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    lwLink->fillLinkTypes();
    if (const SiteGlobalSettingsResource *settings = siteSettings()) {
        // Without the blocker, showing the stored value could emit toggled() and run
        // onHasEmailChanged(), which would write the settings and touch them although the user
        // changed nothing.
        const QSignalBlocker blocker(lwLink->ui.cb_has_email);
        lwLink->ui.cb_has_email->setChecked(settings->blogSettings().hasMail);
    }
    // The link types and the check box are refreshed even when there is no component to bind.
    if (!data || !module)
        return;

    // Component kinds are told by class name: the page serves kinds whose
    // classes it need not know.
    if (module->inherits("TrelmModuleImage")) {
        // The module's class selects the branch, but the field is reached only if the data has the
        // matching type; otherwise nothing is bound.
        if (auto *image = dynamic_cast<TrelmDataImage *>(data))
            propertiesManager()->bindXmlValue(lwLink, &image->link);
    }
    if (module->inherits("TrelmModuleColorZone")) {
        if (auto *zone = dynamic_cast<TrelmDataColorZone *>(data))
            propertiesManager()->bindXmlValue(lwLink, &zone->link);
        // The options go to the hyperlink sheet the inspector finds by class name, which need not
        // be this object. Without an inspector this sheet takes them itself.
        WysiwygInspector *window = inspector();
        auto *linkPage = window ? qobject_cast<InspectorHyperlink *>(window->sheetByClassName(
                                      QStringLiteral("InspectorHyperlink")))
                                : this;
        if (linkPage)
            linkPage->setLinkOption(ColorZoneLinkOptions);
    }
    if (module->inherits("TrelmModuleButton")) {
        if (auto *button = dynamic_cast<TrelmDataButton *>(data)) {
            lwLink->setMarketCardNoteVisible(true);
            lwLink->setDefaultBlogId(button->unid);
            propertiesManager()->bindXmlValue(lwLink, &button->graphic_props.link);
        }
    }
}

void InspectorHyperlink::onHasEmailChanged(bool on)
{
    SiteGlobalSettingsResource *settings = siteSettings();
    if (!settings)
        return;
    // Applies to the whole site at once and adds no undo step here.
    settings->blogSettings().hasMail = on;
    settings->touch();
    qWarning("onHasEmailChanged");
}
