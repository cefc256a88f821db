// The pieces the fixture sites are made of.

#pragma once

#include "components/menu/dynmenuitem.h"
#include "components/menu/dynmenunode.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"
#include "model/values/hyperlink.h"

#include <QColor>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class TrelmDataButton;
class TrelmDataColorZone;
class TrelmDataDynMenu;
class TrelmDataImage;
class TrelmDataPhotoAlbum;
class TrelmDataRichText;
class TrelmDataSearchEngine;
class TrelmDataSound;

namespace RuntimeFixtures {

extern const QStringList SiteLanguages;

void writeError(const QString &line);

bool addPicture(SiteFolder &site, const QString &name, const QSize &size, const QColor &colour);

// The same text in every language of the site.
void setText(TrelmDataRichText *text, const QString &markup);

TrelmDataButton *addButton(WebPageData *page, const QRect &box, const QString &label);

TrelmDataColorZone *addZone(WebPageData *page, const QRect &box, const QColor &colour);

// An image with the lightbox on, showing name in every language; its big
// picture is the whole main picture.
TrelmDataImage *addLightboxImage(WebPageData *page, const QRect &box, const QString &name,
                                 const QString &tooltip);

// A photo album on page with the given pictures; picture k (from 1) is
// commented "<word> k" in fr and "Comment k" in en, and its tooltip is
// "Picture k", unless comments holds another comment for k.
TrelmDataPhotoAlbum *addAlbum(WebPageData *page, const QRect &box, const QStringList &pictures,
                              int type, const QMap<int, QString> &comments = {});

DynMenuNode menuEntry(int linkType = HyperLink::NoLink, const QString &url = QString());

// A menu with the hover looks the tests look for, laid out in each
// language as the editor does it.
TrelmDataDynMenu *addMenu(WebPageData *page, const QRect &box, bool vertical,
                          const DynMenuItem &tree, const QMap<QString, QStringList> &labels);

// The same labels in both languages.
QMap<QString, QStringList> sameLabels(const QStringList &labels);

void setPageTexts(WebPageData *page, const QMap<QString, QString> &titles);

TrelmDataSearchEngine *addSearchBox(WebPageData *page);

// A market place selling one tea pot at price.
void addTeaPotShop(WebPageData *page, double price = 12);

// A site file made by ffmpeg from one of its own test sources.
bool addMedia(SiteFolder &site, const QString &name, const QStringList &arguments);

HyperLink siteFileLink(const QString &name);

TrelmDataSound *addSound(WebPageData *page, const QRect &box, const QString &id);

} // namespace RuntimeFixtures
