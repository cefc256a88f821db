# The test, benchmark and fuzz programs of the directory that includes this
# file (and of its sub-directories) link with lld where the compiler can use
# it: there are many of them, each linked against every floor, and lld links
# one in a fifth of the time the default linker takes. The floors and the
# program keep the compiler's default linker, as a user's build links them.
include_guard(DIRECTORY)
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUILLORA_LINKER_LLD_WORKS)
if(QUILLORA_LINKER_LLD_WORKS)
    add_link_options(-fuse-ld=lld)
endif()
