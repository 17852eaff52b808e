#pragma once

#include <string>

#include "backend/Records.h"

// The stored form of the records: JSON under the fields' own names. A field that a document lacks keeps its initial
// value, so fields can be added without converting old databases.
namespace backend {

std::string ToDocument(const Player& player);
std::string ToDocument(const Club& club);
Player PlayerFromDocument(const std::string& document);
Club ClubFromDocument(const std::string& document);

}  // namespace backend
