# Gives every message of a freshly extracted translation file its own
# English text as translation, finished: the reference the translation
# editor shows for English.
#   cmake -DSOURCE=<extracted.ts> -DTARGET=<reference.ts> -P EnglishTranslations.cmake
file(READ ${SOURCE} content)
string(REGEX REPLACE
    "<source>([^<]*)</source>([ \t\r\n]*)<translation type=\"unfinished\"></translation>"
    "<source>\\1</source>\\2<translation>\\1</translation>"
    content "${content}")
file(WRITE ${TARGET} "${content}")
