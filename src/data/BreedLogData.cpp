/*
 * Reads one entry of the breeding log from JSON, in which `elixir_id` alone may be missing. The
 * three property objects must be there, but their contents may be left out, since BirdProperties
 * has a fallback for each.
 */
#include "data/BreedLogData.h"

namespace nestvale {

using namespace Util;

BreedLogData::BreedLogData(const Json& json)
    : firstParentId(GetString(json, "parrot_id_mother")),
      secondParentId(GetString(json, "parrot_id_father")),
      parrotId(GetString(json, "parrot_id")),
      birdsSpecie(GetString(json, "specie")),
      userPetId(GetString(json, "user_parrot_id")),
      petCurCageId(GetInt(json, "user_cage_id")),
      name(GetString(json, "name")),
      fatherName(GetString(json, "father_name")),
      motherName(GetString(json, "mother_name")),
      elixirId(OptInt(json, "elixir_id", 0)),
      motherProp(GetObject(json, "mother_properties")),
      fatherProp(GetObject(json, "father_properties")),
      childProp(GetObject(json, "properties")) {}

}  // namespace nestvale
