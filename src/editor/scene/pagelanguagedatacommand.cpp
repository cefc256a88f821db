/*
 * Swaps a page's whole text list between two kept copies: undo() applies the earlier one and
 * redo() the later one, both through apply().
 */
#include "editor/scene/pagelanguagedatacommand.h"

#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

PageLanguageDataCommand::PageLanguageDataCommand(const QString &pageFileName,
                                                 const LanguageDependantDataList &before,
                                                 const LanguageDependantDataList &after,
                                                 QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_pageFileName(pageFileName)
    , m_before(before)
    , m_after(after)
{
}

PageLanguageDataCommand::~PageLanguageDataCommand() = default;

void PageLanguageDataCommand::undo()
{
    apply(m_before);
}

void PageLanguageDataCommand::redo()
{
    apply(m_after);
}

void PageLanguageDataCommand::apply(const LanguageDependantDataList &list)
{
    // Site and page are looked up on every run and no pointer is kept between runs; if either is
    // missing, the step changes nothing.
    WebProject *project = WebProject::currentIfOpen();
    WebPageData *page = project ? project->loadPage(m_pageFileName, true) : nullptr;
    if (page)
        page->setList(list);
}
