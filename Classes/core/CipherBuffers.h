// A cipher run from one raw buffer into another. A null buffer or a zero length is logged and nothing is written.
#pragma once

#include "Classes/core/formats/Cipher.h"

void EncipherBuffer(const Cipher& cipher, const unsigned char* src, unsigned char* dst, unsigned length);
void DecipherBuffer(const Cipher& cipher, const unsigned char* src, unsigned char* dst, unsigned length);
