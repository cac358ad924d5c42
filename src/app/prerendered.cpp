/*
 * Returns a one-entry table, built on the first call and shared afterwards.
 */
#include "app/prerendered.h"
#include "app/main_menu_design.h"

namespace pictures {

const std::vector<Prerendered> &prerendered()
{
    static const std::vector<Prerendered> list = {{"MainMenu", "Reader", mainMenuDesign}};
    return list;
}

} // namespace pictures
