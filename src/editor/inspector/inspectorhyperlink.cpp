/*
 * Wraps a link editor and sets it up for the component being bound. The component registry says
 * which link to edit and which link types to offer, and initMapProperties() passes both on to the
 * widget. The e-mail check box is separate from this: it shows and changes a setting of the whole
 * site, whichever component is selected.
 */
#include "editor/inspector/inspectorhyperlink.h"

#include "editor/links/trelmlinkwidget.h"
#include "editor/framework/componentregistry.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Null without an open site, or when its settings container is of another type. The settings are
// looked up at each use and not kept, so the page follows a change of site.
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
    // Null when the parent is missing or is not an inspector.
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
    // The value replaces the former options and is not added to them. A caller who wants more
    // types must include the default ones, as ColorZoneLinkOptions does: 239 is 111 plus 128.
    lwLink->setOptions(options);
}

void InspectorHyperlink::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    // The list is filled from the options in force now; those set in the loop below count from the
    // next binding on.
    lwLink->fillLinkTypes();
    if (const SiteGlobalSettingsResource *settings = siteSettings()) {
        // Without the blocker, showing the stored flag could emit toggled(), and
        // onHasEmailChanged() would write to the settings although the user changed nothing.
        const QSignalBlocker blocker(lwLink->ui.cb_has_email);
        lwLink->ui.cb_has_email->setChecked(settings->blogSettings().hasMail);
    }
    if (!data || !module)
        return;

    // The families tell what the page edits for each of their kinds: the
    // page serves kinds whose classes it need not know.
    const QList<ComponentRegistry::LinkBinding> bindings =
        ComponentRegistry::instance().linkBindings(module, data);
    for (const ComponentRegistry::LinkBinding &binding : bindings) {
        if (binding.marketCardNote) {
            lwLink->setMarketCardNoteVisible(true);
            lwLink->setDefaultBlogId(binding.defaultBlogId);
        }
        if (binding.link)
            propertiesManager()->bindXmlValue(lwLink, binding.link);
        // A negative value means that this binding leaves the link types as they are.
        if (binding.linkOptions < 0)
            continue;
        WysiwygInspector *window = inspector();
        // Inside an inspector the options go to the page registered there, which need not be this
        // object. On its own, the page sets them on itself.
        auto *linkPage = window ? qobject_cast<InspectorHyperlink *>(window->sheetByClassName(
                                      QStringLiteral("InspectorHyperlink")))
                                : this;
        if (linkPage)
            linkPage->setLinkOption(binding.linkOptions);
    }
}

void InspectorHyperlink::onHasEmailChanged(bool on)
{
    SiteGlobalSettingsResource *settings = siteSettings();
    if (!settings)
        return;
    settings->blogSettings().hasMail = on;
    settings->touch();
    qWarning("onHasEmailChanged");
}
