#pragma once

#include "model/values/languagedependantdatalist.h"

#include <QString>
#include <QUndoCommand>

// One undoable change of a page's own per-language texts. The page is found
// by its file name in the open site's page cache each time, so that a step
// outliving the page does nothing rather than touch a page that is gone.
class PageLanguageDataCommand : public QUndoCommand
{
public:
    PageLanguageDataCommand(const QString &pageFileName, const LanguageDependantDataList &before,
                            const LanguageDependantDataList &after, QUndoCommand *parent = nullptr);
    ~PageLanguageDataCommand() override;

    void undo() override;
    void redo() override;

private:
    void apply(const LanguageDependantDataList &list);

    QString m_pageFileName;
    LanguageDependantDataList m_before;
    LanguageDependantDataList m_after;
};
