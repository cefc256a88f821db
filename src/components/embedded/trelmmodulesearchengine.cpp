/*
 * Draws the search box from a rendering of its data and gives a newly placed box its first
 * content. initComponent fills in the sample before it starts the renderer, so the first rendering
 * can already show it. After that, sizeChanged keeps the rendering in step with the item, and
 * geometryChanged keeps the item from shrinking below a minimum that grows with the border.
 */
#include "components/embedded/trelmmodulesearchengine.h"

#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "core/language/languagesupport.h"
#include "core/values/richtextstyle.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QColor>

namespace {

// Both minimums leave the border out; geometryChanged adds it on each side.
constexpr int MinimumWidth = 70;
constexpr int MinimumHeight = 20;

// Marks both colours of a button state as personalized and sets them before deriveStateColors is
// called, because that call works on the state as it stands. Both colour texts must be in a form
// QColor can parse, such as "#a1a1a1".
void setSampleState(ButtonStateProperties &state, const char *background, const char *text,
                    bool aqua)
{
    state.personalized_bg = true;
    state.personalized_text = true;
    state.chain_colors = true;
    state.bg.color.setColor(QColor(QLatin1String(background)));
    state.font_color.setColor(QColor(QLatin1String(text)));
    ButtonGraphicProperties::deriveStateColors(state, aqua);
}

} // namespace

TrelmModuleSearchEngine::TrelmModuleSearchEngine() = default;

TrelmModuleSearchEngine::~TrelmModuleSearchEngine() = default;

void TrelmModuleSearchEngine::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    auto *search = dynamic_cast<TrelmDataSearchEngine *>(componentData());
    // A box that is not new skips this, or its saved look, size and labels would be overwritten by
    // the sample.
    if (isNew && search)
        fillSampleContent(search);
    initializingWebKitRenderer();
}

void TrelmModuleSearchEngine::fillSampleContent(TrelmDataSearchEngine *search)
{
    ButtonGraphicProperties &look = search->button_graphics;
    look.textStyle().setBold(false);
    look.textStyle().setFontSize(11);
    // Chosen before the two setSampleState calls, which pass on what isStyle2() answers at that
    // moment.
    look.button_style = 2;
    look.corner = 50;
    look.enabled_over = true;
    // Labels dark or light enough to read on their backgrounds.
    setSampleState(look.state_normal, "#a1a1a1", "#2b2b2b", look.isStyle2());
    setSampleState(look.state_over, "#6b6b6b", "#ffffff", look.isStyle2());
    search->button_width = 70;
    // Tall enough for its button to be a target of the least size a
    // pointer or a finger is sure to hit (24 px).
    search->setSize(QSize(260, 24));
    // The label is the page's word, in each of the site's languages, as
    // the published messages say it: not the editor's.
    for (const QString &code : editedLanguages()) {
        // An empty code still selects its own record below, but the translation needs a real
        // language, so the current or default one is used for it.
        const QString language = code.isEmpty() ? currentLangCodeOrDefault() : code;
        if (TrelmLanguageDataSearchEngine *record = search->languageData(code))
            record->label = LanguageSupport::translateIn("WebCommonMessages", "Search", language);
    }
}

void TrelmModuleSearchEngine::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    auto *search = dynamic_cast<TrelmDataSearchEngine *>(componentData());
    if (!search || !item())
        return;
    const int border = borderSize(search);
    // A border of 3 makes the minimum 76 × 26: 70 + 2 × 3 wide and 20 + 2 × 3 high.
    item()->setMinimumSize(QSize(MinimumWidth + 2 * border, MinimumHeight + 2 * border));
}

bool TrelmModuleSearchEngine::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                                WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleSearchEngine::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

void TrelmModuleSearchEngine::sizeChanged()
{
    // The renderer gets the new size first, and the reload then lays the content out for it.
    updateGeometryWekitRenderer();
    reloadWebKitRenderer();
}


QString TrelmModuleSearchEngine::inspectorTitle() const
{
    return tr("SearchEngine properties");
}
