# find_package(Runeplate CONFIG): the programs as Runeplate::runeplate and
# Runeplate::inspect, and runeplate_add_font().
include("${CMAKE_CURRENT_LIST_DIR}/RuneplateTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/RuneplateFunctions.cmake")
