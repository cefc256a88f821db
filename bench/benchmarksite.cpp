/*
 * Builds the pages in memory one after another and saves each before the next is begun. For every
 * page it switches multilingual support on, fills a title and description per language, then adds
 * one text component whose formatted content is set for the same languages. A count of 2 gives
 * page0.wpml and page1.wpml; a count of 0 or less saves nothing.
 */
#include "benchmarksite.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/values/multilanguagesupportsetting.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <memory>

void BenchmarkSite::savePages(WebProject &project, int count, const QStringList &languages)
{
    for (int i = 0; i < count; ++i) {
        WebPageData page(&project, QStringLiteral("page%1.wpml").arg(i));
        MultilanguageSupportSetting multilingual;
        multilingual.setEnabled(true);
        page.setMultilanguageSupport(multilingual);
        for (const QString &language : languages) {
            // The cast is unchecked: it relies on a page's language record being a
            // LanguageDependantDataPage.
            auto *texts = static_cast<LanguageDependantDataPage *>(page.languageData(language, true));
            texts->setWebTitle(QStringLiteral("Page %1 (%2)").arg(i).arg(language));
            texts->setWebDescription(QStringLiteral("What page %1 tells, in %2.").arg(i).arg(language));
        }
        auto text = std::make_unique<TrelmDataRichText>();
        text->geometry.pos = QPoint(40, 60);
        text->geometry.size = QSize(400, 200);
        for (const QString &language : languages) {
            // The two arg calls fill only %1 and %2. The %20 in the font name counts as marker 20,
            // so it stays as the encoded space; a longer arg chain would overwrite it.
            text->languageData(language, true)->text = QStringLiteral(
                "<zu_text_04><a=left f=DejaVu%20Sans s=16.00 c=#000000 y=0 b=1 i=0 u=0 "
                "w=600 tt= >Page %1 (%2)&#10;<a=justify f=DejaVu%20Sans s=13.33 "
                "c=#333333 y=24 b=0 i=0 u=0 w=400 tt= >What page %1 tells, with "
                "caf&#233;s and  blanks.").arg(i).arg(language);
        }
        // The text must be complete here, as the pointer is given away.
        page.components().append(std::move(text));
        page.save();
    }
}
