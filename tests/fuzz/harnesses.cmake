# The libFuzzer harnesses of tests/fuzz: fuzz_<name>.cpp each, built with
# fuzzmain.cpp; their seeds are in corpus/<name>/.
set(QUILLORA_FUZZ_HARNESSES
    pagereader records publicationrecords listing richtextmarkup richtextlayout linktext
    colours backups shopanswers servedpaths xmltree httphead imageorientation jpegturn
    jpegdatabound)
