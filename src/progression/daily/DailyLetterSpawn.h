/// The spawn instruction that puts one letter of the daily word at a room's power-up point.
#pragma once

#include <memory>
#include <string>

class SpawnInstruction;

std::shared_ptr<SpawnInstruction> makeLetterSpawnInstruction(std::string _letter);
