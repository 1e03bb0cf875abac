/*
 * Rewrites the short forms in a drawing tree as standard SVG, in place. toPlainSvg() starts a
 * Rewriter at the root; rewrite() visits a node's children and then turns the node's own short
 * attributes into geometry, paint and filters. Gradients, filters and clip paths are built as text
 * with fillIn(), gathered in one defs element by define() and referred to by id. The matrix passed
 * down the tree holds the turn and scale to pixels, on which crisp outlines and upright light
 * depend.
 */
#include "tools/pack/art/Shorthand.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pack/markup/Expression.h"

namespace pack {
namespace {

using Words = std::vector<std::string>;

// The renderer skips an element that it does not know, which would hide a misspelt macro.
constexpr std::string_view kSvgElements[] = {
    "g",   "path", "rect",     "circle", "ellipse", "line",   "polygon",        "polyline",       "text", "tspan",
    "use", "defs", "clipPath", "mask",   "pattern", "filter", "linearGradient", "radialGradient", "stop", "textPath"};

// A gradient that can be written inline in a fill or stroke, such as v(#fff,#000), and the SVG
// element that it becomes.
struct GradientForm {
    std::string_view name;
    std::string_view element;
    std::string_view geometry;  // the attributes that the numbers before the stops give, or fixed ones
    // A placed form begins with its own numbers in the drawing's units; the others use fractions
    // of the painted shape's bounding box, which is SVG's default.
    bool isPlaced;
};

constexpr GradientForm kGradientForms[] = {
    {"v", "linearGradient", "x2='0' y2='1'", false},
    {"h", "linearGradient", "x2='1' y2='0'", false},
    {"d", "linearGradient", "x1='.15' x2='.85' y2='1'", false},
    {"r", "radialGradient", "", false},
    {"ball", "radialGradient", "cx='.36' cy='.3' r='.78'", false},
    {"linear", "linearGradient", "x1 y1 x2 y2", true},
    {"radial", "radialGradient", "cx cy r", true},
};

// `pattern` with $0, $1... replaced by the values.
std::string fillIn(std::string_view pattern, const Words& values) {
    // An index is a single digit, and one without a value throws from at(). Inserted values are
    // not scanned again, so a $ inside them stays as it is.
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        text += pattern[i] == '$' ? values.at(pattern[++i] - '0') : std::string(1, pattern[i]);
    }
    return text;
}

// The words of an attribute, completed from the defaults.
Words withDefaults(const std::string& value, Words defaults) {
    // Given words replace the defaults from the left: a shadow of "3" becomes 3, 1 and #0008.
    const Words given = splitList(value);
    if (given.size() > defaults.size()) throw std::invalid_argument("too many values in '" + value + "'");
    std::ranges::copy(given, defaults.begin());
    return defaults;
}

// The unused number keeps the signature that Effect::primitives asks for.
std::string blurFilter(const std::string& value, double) {
    return fillIn("<feGaussianBlur stdDeviation='$0'/>", {value});
}

// `shape` must end with a result named 'shape'. A flood of the colour is cut to that silhouette,
// and the untouched source is then laid over it.
std::string behindSource(const std::string& shape, const std::string& colour) {
    return shape + fillIn(
                       "<feFlood flood-color='$0'/><feComposite in2='shape' operator='in'/>"
                       "<feComposite in='SourceGraphic'/>",
                       {colour});
}

std::string shadowFilter(const std::string& value, double) {
    // The values are the drop, the blur and the colour, but the blur is applied first, which is
    // why $1 comes before $0 in the pattern.
    const Words v = withDefaults(value, {"1", "1", "#0008"});
    return behindSource(
        fillIn("<feGaussianBlur in='SourceAlpha' stdDeviation='$1'/><feOffset dy='$0' result='shape'/>", v), v[2]);
}

std::string glowFilter(const std::string& value, double) {
    const Words v = withDefaults(value, {"2", "#fff"});
    return behindSource(fillIn("<feGaussianBlur in='SourceAlpha' stdDeviation='$0' result='shape'/>", v), v[1]);
}

// The blurred silhouette, cut off where a straight edge has spread by the outline's width: corners come out round.
std::string outlineFilter(const std::string& value, double pixelsPerUnit) {
    constexpr double kDeviations = 1.3;  // the width; a normal distribution has this tail and density there:
    constexpr double kTail = 0.097;
    constexpr double kDensity = 0.171;
    const Words v = withDefaults(value, {"1", "#000"});
    // The blur is chosen so that the wanted width lies 1.3 deviations outside a straight edge,
    // where the blurred alpha has fallen to kTail.
    const double deviation = toNumber(v[0]) / kDeviations;
    // Near the cut the blurred alpha falls by kDensity / (deviation * pixelsPerUnit) in a pixel,
    // so this slope makes the new edge about one pixel wide. The lower bound keeps the intercept
    // at or below zero, without which empty areas would be filled. For width 2 at 4 pixels to a
    // unit, the deviation is 1.54, the slope about 36 and the intercept about -3; alpha 0.097 maps
    // to 0.5.
    const double slope = std::max(deviation * pixelsPerUnit / kDensity, 0.5 / kTail);
    return behindSource(
        fillIn("<feGaussianBlur in='SourceAlpha' stdDeviation='$0'/><feComponentTransfer result='shape'>"
               "<feFuncA type='linear' slope='$1' intercept='$2'/></feComponentTransfer>",
               {toText(deviation), toText(slope), toText(0.5 - slope * kTail)}),
        v[1]);
}

// Light inside the upper left edges and shade inside the lower right ones.
std::string bevelFilter(const std::string& value, double) {
    // Paints the part of a flood that the shifted soft silhouette leaves uncovered, which is a rim
    // on the side it moved away from. 'atop' keeps the rim within the backdrop's own alpha.
    constexpr std::string_view kRim =
        "<feOffset in='soft' dx='$0' dy='$1' result='moved'/><feFlood flood-color='$2'/>"
        "<feComposite in2='moved' operator='out'/><feComposite in2='$3' operator='atop' result='lit'/>";
    const Words v = withDefaults(value, {"1", "#fffa", "#0006"});
    const double depth = toNumber(v[0]);
    // The second pass moves the silhouette the opposite way and paints on the first pass's 'lit',
    // so both rims survive. A depth of 2 gives a blur of 0.9 and shifts of 1.2, 2 and -1.2, -2.
    return fillIn("<feGaussianBlur in='SourceAlpha' stdDeviation='$0' result='soft'/>", {toText(depth * 0.45)}) +
           fillIn(kRim, {toText(depth * 0.6), toText(depth), v[1], "SourceGraphic"}) +
           fillIn(kRim, {toText(depth * -0.6), toText(-depth), v[2], "lit"});
}

std::string tintFilter(const std::string& value, double) {
    // The flood covers the source but keeps its alpha, so the colour's own opacity sets the
    // strength: an opaque colour leaves only the silhouette.
    return fillIn("<feFlood flood-color='$0'/><feComposite in2='SourceGraphic' operator='atop'/>", {value});
}

std::string saturateFilter(const std::string& value, double) {
    return fillIn("<feColorMatrix type='saturate' values='$0'/>", {value});
}

// Ties an attribute to the function that writes its filter primitives. Each effect becomes a
// filter of its own, so its SourceGraphic is the result of the effects before it.
struct Effect {
    std::string_view attribute;
    std::string (*primitives)(const std::string& value, double pixelsPerUnit);
};

// In the order in which they are applied.
constexpr Effect kEffects[] = {{"bevel", bevelFilter},  {"outline", outlineFilter}, {"saturate", saturateFilter},
                               {"tint", tintFilter},    {"blur", blurFilter},       {"glow", glowFilter},
                               {"shadow", shadowFilter}};

// Puts the node inside a new group with one attribute. The caller's reference then means the
// group, so repeated calls nest outwards.
void wrap(XmlNode& node, std::string_view attribute, std::string value) {
    XmlNode group{.name = "g", .place = node.place};
    group.set(attribute, std::move(value));
    group.children.push_back(std::move(node));
    node = std::move(group);
}

// The offset is written as 0 0, since only the turn and scale matter to the effects.
std::string matrixText(const cairo_matrix_t& m) {
    return fillIn("matrix($0 $1 $2 $3 0 0)", {toText(m.xx), toText(m.yx), toText(m.xy), toText(m.yy)});
}

// Walks one drawing and collects its definitions. Each call of rewrite() has its own copy of the
// matrix, so a turn reaches the node's descendants but not its siblings.
class Rewriter {
public:
    // `toPixels` is the turn and scale from the parent's units to pixels.
    void rewrite(XmlNode& node, cairo_matrix_t toPixels) {
        if (node.isText()) return;
        try {
            if (!node.name.starts_with("fe") && std::ranges::count(kSvgElements, node.name) == 0) {
                throw std::invalid_argument("<" + node.name + "> is neither a macro nor an SVG element");
            }
            // Taken first because it also updates `toPixels` for the children and effects. It is
            // set again last, when effects or a clip may have wrapped the node, so that it moves
            // the outermost group with everything in it.
            const std::string transform = takeTransform(node, toPixels);
            for (XmlNode& child : node.children) rewrite(child, toPixels);
            rewriteGeometry(node);
            rewritePaint(node);
            rewriteEffects(node, toPixels);
            if (!transform.empty()) node.set("transform", transform);
        } catch (const std::invalid_argument& fault) {
            // Names the innermost faulty element: Error is not an invalid_argument, so the calls
            // for the enclosing elements let it pass unchanged.
            throw Error(node.place, fault.what());
        }
    }

    XmlNode definitions{.name = "defs"};

private:
    static std::string takeTransform(XmlNode& node, cairo_matrix_t& toPixels) {
        std::string transform;
        // Filter primitives have attributes of their own with such names, like the scale of
        // feDisplacementMap, which must stay.
        if (node.name.starts_with("fe")) return transform;
        // A single number serves for both axes, here and in scale: at="5" gives translate(5 5).
        if (const auto at = toNumbers(node.take("at")); !at.empty()) {
            transform += "translate(" + toText(at.front()) + " " + toText(at.back()) + ")";
        }
        if (const std::string degrees = node.take("rotate"); !degrees.empty()) {
            transform += " rotate(" + degrees + ")";
            cairo_matrix_rotate(&toPixels, toNumber(degrees) * std::numbers::pi / 180);
        }
        if (const auto scale = toNumbers(node.take("scale")); !scale.empty()) {
            transform += " scale(" + toText(scale.front()) + " " + toText(scale.back()) + ")";
            cairo_matrix_scale(&toPixels, scale.front(), scale.back());
        }
        return transform + node.take("transform");
    }

    static void rewriteGeometry(XmlNode& node) {
        if (!node.find("box")) return;
        const Words box = withDefaults(node.take("box"), {"0", "0", "0", "0", "0"});
        constexpr std::string_view kNames[] = {"x", "y", "width", "height", "rx"};
        for (size_t i = 0; i < box.size(); ++i) node.set(kNames[i], box[i]);
    }

    void rewritePaint(XmlNode& node) {
        if (const std::string line = node.take("line"); !line.empty()) {
            // Only the first space divides, so the paint may contain spaces itself. "2
            // v(#fff,#000)" gives a width of 2 and a gradient, which the loop below resolves.
            const size_t space = line.find(' ');
            if (space == line.npos) throw std::invalid_argument("a line is a width and a paint");
            node.set("stroke-width", toText(toNumber(line.substr(0, space))));
            node.set("stroke", line.substr(space + 1));
            // SVG would otherwise fill the shape with black. A group is left alone because its
            // children would inherit the value.
            if (node.name != "g" && !node.find("fill")) node.set("fill", "none");
        }
        for (auto& [name, value] : node.attributes) {
            if (name == "fill" || name == "stroke") value = paint(value);
        }
    }

    std::string paint(const std::string& value) {
        const size_t open = value.find('(');
        const GradientForm* form = std::ranges::find(kGradientForms, value.substr(0, open), &GradientForm::name);
        // Plain colours and other functions, such as url(#a), pass through unchanged.
        if (open == value.npos || form == std::end(kGradientForms)) return value;

        Words stops = splitList(value.substr(open), "(,)");
        // A placed form has its numbers as the first entry, hence three. At least two colours
        // remain either way, so the even spacing below never divides by zero.
        if (stops.size() < (form->isPlaced ? 3 : 2)) throw std::invalid_argument(value + " needs two colours");
        std::string geometry(form->geometry);
        if (form->isPlaced) {
            const Words names = splitList(form->geometry);
            const Words numbers = withDefaults(stops.front(), Words(names.size(), "0"));
            geometry = "gradientUnits='userSpaceOnUse'";
            for (size_t i = 0; i < names.size(); ++i) geometry += fillIn(" $0='$1'", {names[i], numbers[i]});
            stops.erase(stops.begin());
        }
        std::string body;
        for (size_t i = 0; i < stops.size(); ++i) {
            // Three colours without offsets lie at 0, 0.5 and 1; a stop such as "#fff .3" brings
            // its own.
            const std::string evenly = toText(static_cast<double>(i) / static_cast<double>(stops.size() - 1));
            body += fillIn("<stop stop-color='$0' offset='$1'/>", withDefaults(stops[i], {"", evenly}));
        }
        return define(std::string(form->element), geometry, body);
    }

    // Effects work in an upright frame, so that the light comes from the upper left however the element is turned.
    void rewriteEffects(XmlNode& node, const cairo_matrix_t& toPixels) {
        // The root of the determinant is the mean scale, whatever the turn: 2 across and 8 down
        // give 4.
        const double pixelsPerUnit = std::sqrt(std::abs(toPixels.xx * toPixels.yy - toPixels.xy * toPixels.yx));
        Words filters;
        for (const Effect& effect : kEffects) {
            const std::string value = node.take(effect.attribute);
            // The attribute is already taken, so it does not stay in the output even when no
            // filter is made. A scale of zero could not be divided out below.
            if (value.empty() || pixelsPerUnit == 0) continue;
            filters.push_back(define("filter",
                                     "filterUnits='userSpaceOnUse' x='-2000' y='-2000' width='4000' height='4000' "
                                     "color-interpolation-filters='sRGB'",
                                     effect.primitives(value, pixelsPerUnit)));
        }
        const std::string clip = node.take("clip");
        const std::string opacity = node.take("opacity");
        if (!filters.empty()) {
            cairo_matrix_t turn = toPixels;
            // Dividing out the mean scale leaves the turn, with any mirroring or uneven scaling.
            cairo_matrix_scale(&turn, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
            // The node is turned inside the filters and the inverse is applied outside them. The
            // two cancel in position, but the filters see the node as it will finally stand. At 90
            // degrees, the element's own rotation and the inverse cancel around the filters, so
            // light still falls from the upper left.
            node.set("transform", matrixText(turn));
            for (const std::string& filter : filters) wrap(node, "filter", filter);
            cairo_matrix_invert(&turn);
            wrap(node, "transform", matrixText(turn));
            // A bare group goes around the inverse matrix because rewrite() sets the element's own
            // transform on the outermost node and would overwrite it.
            node = {.name = "g", .children = {std::move(node)}};
        }
        // Clipping comes after the filters, so it also cuts off shadows and glows. Opacity then
        // fades the whole result as one.
        if (!clip.empty()) wrap(node, "clip-path", define("clipPath", "", fillIn("<path d='$0'/>", {clip})));
        if (!opacity.empty()) node.set("opacity", opacity);
    }

    // Adds a definition unless there is an equal one, and returns the reference to it.
    std::string define(const std::string& element, const std::string& attributes, const std::string& body) {
        const std::string text = fillIn("<$0 $1>$2</$0>", {element, attributes, body});
        // The text without an id is the key, so equal gradients or filters share one definition.
        // Ids count up from _0 in the order of the walk, so the same drawing gives the same SVG
        // text each time.
        const auto [entry, isNew] = ids_.emplace(text, "_" + std::to_string(ids_.size()));
        if (isNew) definitions.children.emplace_back(parseXml(text, text)).set("id", entry->second);
        return "url(#" + entry->second + ")";
    }

    std::map<std::string, std::string> ids_;
};

}  // namespace

XmlNode toPlainSvg(XmlNode drawing, double pixelsPerUnit) {
    Rewriter rewriter;
    // The rewriting must finish before the result is put together, since it fills the definitions.
    // Round joins and caps on the root are inherited by shapes that set none.
    rewriter.rewrite(drawing, {.xx = pixelsPerUnit, .yy = pixelsPerUnit});
    return {.name = "svg",
            .attributes = {{"xmlns", "http://www.w3.org/2000/svg"},
                           {"stroke-linejoin", "round"},
                           {"stroke-linecap", "round"}},
            .children = {std::move(rewriter.definitions), std::move(drawing)}};
}

}  // namespace pack
