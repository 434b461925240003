/*
 * Builds a service entry and appends it under sKey, which is not compared with ID.
 */
#include "model/servizi.h"

Cservizi::Ptr Cservizi::Add(int16_t ID, const std::string& Tag, const std::string& sKey)
{
    auto servizio = std::make_shared<CServizio>();
    servizio->ID = ID;
    servizio->Tag = Tag;
    return Append(std::move(servizio), sKey);
}
