// Rewrites the short forms of the picture sources (at, line, inline gradients, shadow, bevel...) as plain SVG.
#pragma once

#include "tools/pack/markup/Xml.h"

namespace pack {

// An <svg> element that holds `drawing` and the definitions it needs. Outlines are made crisp for `pixelsPerUnit`.
XmlNode toPlainSvg(XmlNode drawing, double pixelsPerUnit);

}  // namespace pack
