# Rebuilding the JUCE modules is the slow part of a cold build; ccache makes it cheap
# the second time, also across build folders (the scripts set CCACHE_BASEDIR).
find_program(CQ74_CCACHE ccache)
if(CQ74_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_C_COMPILER_LAUNCHER "${CQ74_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CQ74_CCACHE}")
endif()
