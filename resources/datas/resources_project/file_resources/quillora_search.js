/* Quillora page runtime: the site search. */

var ZU_searchIndexUrl = '';

/* The page names the site's search index script it searches in. */
function ZU_declareSearchIndex(url) {
    ZU_searchIndexUrl = url;
}
