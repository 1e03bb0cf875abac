/*
 * Gathers the templates that pictures share, from a file of texts, the product table and the
 * shared drawings, and picks the picture elements out of an XML node.
 */
#include "tools/pack/art/ArtLibrary.h"

#include "tools/pack/tables/Csv.h"

namespace pack {
namespace {

// The goods of each product as a template table, so that an offer's picture promises what buying it grants.
XmlNode productTable(const fs::path& file) {
    XmlNode table{.name = "table", .attributes = {{"name", "products"}}};
    for (CsvRow& product : readCsv(file)) {
        // A product with the code "a" becomes the row "product_a", with its three amounts as
        // attributes.
        XmlNode row{.name = "row", .attributes = {{"name", "product_" + product.text("code")}}};
        for (const char* column : {"coin", "use_item", "ready_item"}) {
            row.set(column, std::to_string(product.number(column)));
        }
        table.children.push_back(std::move(row));
    }
    return {.children = {std::move(table)}};
}

}  // namespace

ArtLibrary::ArtLibrary(const fs::path& assets) {
    // The texts and the product table are optional: a file that does not exist is skipped.
    if (const fs::path words = assets / "text/pictures.xml"; fs::exists(words)) templates_.share(readXml(words));
    if (const fs::path goods = assets / "tables/iap.csv"; fs::exists(goods)) templates_.share(productTable(goods));
    for (const fs::path& file : listFiles(assets / "art/shared", ".svg")) templates_.share(readXml(file));
}

std::vector<Picture> picturesIn(const XmlNode& parent) {
    std::vector<Picture> pictures;
    // Looks at direct children only, and keeps their order.
    for (const XmlNode& child : parent.children) {
        if (child.name == "picture") pictures.emplace_back(child);
    }
    return pictures;
}

}  // namespace pack
