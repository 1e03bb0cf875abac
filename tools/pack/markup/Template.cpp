/*
 * Turns a tree with template elements into a plain one, by a recursive walk that appends finished
 * nodes to an output list. An Expansion holds the state of one walk: the document's own macros and
 * variables, the shared ones, and the nodes waiting for a slot. Definitions take effect in
 * document order, so a macro, table or let must come before its first use. share passes the shared
 * stores as the document's own, so that definitions stay; expand passes fresh ones that end with
 * the call.
 */
#include "tools/pack/markup/Template.h"

namespace pack {
namespace {

using Nodes = std::vector<XmlNode>;
using Macros = std::map<std::string, XmlNode>;

// Counts calls nested in each other, not calls in total: the 65th level throws.
constexpr int kDeepestCall = 64;

// The values of a loop: the words of a list, where "2..5" stands for 2 3 4 5.
std::vector<std::string> loopValues(const std::string& list) {
    std::vector<std::string> values;
    for (const std::string& word : splitList(list)) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            values.push_back(word);
            continue;
        }
        // The step is 1 from the first value, and the last belongs to the range if a step meets
        // it. So 0.5..2 gives 0.5 and 1.5, and 3..1 gives nothing.
        const double last = toNumber(word.substr(dots + 2));
        for (double value = toNumber(word.substr(0, dots)); value <= last; ++value) values.push_back(toText(value));
    }
    return values;
}

// One walk over one document.
class Expansion {
public:
    Expansion(const Macros& shared, const Variables& sharedVariables, Macros& own, Variables& ownVariables)
        : shared_(shared), sharedVariables_(sharedVariables), own_(own), ownVariables_(ownVariables) {}

    // Only the children are expanded. expand copies the root's name and attributes as they stand,
    // so expressions in them are not worked out.
    Nodes run(const XmlNode& document) {
        Nodes out;
        expandAll(document.children, ownVariables_, out);
        return out;
    }

private:
    void expandAll(const Nodes& nodes, Variables& variables, Nodes& out) {
        // An else belongs to the last if among its siblings, even with other elements between
        // them. Starting with true means that an else with no if before it is skipped.
        bool lastTest = true;
        for (const XmlNode& node : nodes) {
            try {
                if (node.name == "if") lastTest = isTrue(interpolate("{" + node.get("test") + "}", variables));
                if (node.name != "if" && node.name != "else") {
                    expandOne(node, variables, out);
                } else if (lastTest == (node.name == "if")) {
                    expandBlock(node, variables, out);
                }
            } catch (const std::invalid_argument& fault) {
                throw Error(node.place, fault.what());
            }
        }
    }

    // Each block gets a scope of its own, so a let inside an if or an ordinary element is unknown
    // after it.
    void expandBlock(const XmlNode& node, const Variables& variables, Nodes& out) {
        Variables inner{&variables};
        expandAll(node.children, inner, out);
    }

    void expandOne(const XmlNode& node, Variables& variables, Nodes& out) {
        if (node.name == "macro") return defineMacro(node);
        if (node.name == "table") return defineTable(node, variables);
        if (node.name == "let") return defineValues(node, "", variables);
        if (node.name == "for") return loop(node, variables, out);
        // The slot's nodes were expanded before the macro was entered, so they are copied as they
        // are, and a macro may use its slot several times. Outside a macro call the slot is empty.
        if (node.name == "slot") return void(out.insert(out.end(), slot_.begin(), slot_.end()));

        XmlNode result{.name = node.name, .text = interpolate(node.text, variables), .place = node.place};
        for (const auto& [name, value] : node.attributes) {
            result.attributes.emplace_back(name, interpolate(value, variables));
        }
        // The children are expanded before the name is looked up as a macro, so they see the
        // variables of the place where they are written and not the macro's parameters.
        expandBlock(node, variables, result.children);
        // Own macros are tried first, which lets them hide shared ones. The body sees the
        // variables of the macro's home, not those of the caller; a shared macro thus knows only
        // shared variables and its parameters.
        if (own_.contains(node.name)) return call(own_.at(node.name), ownVariables_, std::move(result), out);
        if (shared_.contains(node.name)) return call(shared_.at(node.name), sharedVariables_, std::move(result), out);
        out.push_back(std::move(result));
    }

    // Keeps the body unexpanded, since it is worked out anew for each call. Shared files fill one
    // common map, so a name may occur only once among them, while a document may reuse a shared
    // name.
    void defineMacro(const XmlNode& node) {
        const auto [earlier, isFirst] = own_.emplace(node.get("name"), node);
        if (!isFirst) throw Error(node.place, "this macro is also defined at " + earlier->second.place.text());
    }

    static void defineValues(const XmlNode& node, const std::string& prefix, Variables& variables) {
        // Attributes are handled in order, so a later one can use an earlier one, and n="{n + 1}"
        // reads the n that held before, perhaps from an outer scope.
        for (const auto& [name, value] : node.attributes) {
            std::string result = interpolate(value, variables);
            variables.values[prefix + name] = std::move(result);
        }
    }

    // The table's name stands for the list of its rows, a row's name for itself, and ROW.COLUMN for a cell.
    static void defineTable(const XmlNode& table, Variables& variables) {
        std::string rows;
        for (const XmlNode& row : table.children) {
            const std::string& name = row.get("name");
            defineValues(row, name + ".", variables);
            // The row's own cells are set by now, so a fallback can build on them through `row`.
            // With the fallback speed="{row.hp}" and a row orc with hp="30", row gives "orc",
            // orc.hp gives 30, and orc.speed becomes 30.
            const Variables ofRow{&variables, {{"row", name}}};
            for (const auto& [column, fallback] : table.attributes) {
                if (!row.find(column)) variables.values[name + "." + column] = interpolate(fallback, ofRow);
            }
            // A dotted name needs this entry: orc.hp first looks up orc and then joins the result
            // with ".hp".
            variables.values[name] = name;
            rows += (rows.empty() ? "" : " ") + name;
        }
        variables.values[table.get("name")] = rows;
    }

    // The first attribute sets the number of rounds; further ones advance in step with it.
    void loop(const XmlNode& node, const Variables& variables, Nodes& out) {
        std::vector<std::vector<std::string>> lists;
        // The lists are worked out once, before the first round and outside its scope, so they
        // cannot use each other's variables.
        for (const auto& [name, list] : node.attributes) lists.push_back(loopValues(interpolate(list, variables)));
        if (lists.empty()) throw Error(node.place, "<for> needs a variable");
        for (size_t round = 0; round < lists.front().size(); ++round) {
            Variables inner{&variables};
            for (size_t i = 0; i < lists.size(); ++i) {
                // A list shorter than the first throws when it runs out; surplus values of a
                // longer one are ignored.
                if (round >= lists[i].size()) throw Error(node.place, node.attributes[i].first + " has too few values");
                inner.values[node.attributes[i].first] = lists[i][round];
            }
            expandAll(node.children, inner, out);
        }
    }

    // Attributes that are not parameters of the macro go to a group around its body.
    void call(const XmlNode& macro, const Variables& home, XmlNode use, Nodes& out) {
        if (++depth_ > kDeepestCall) throw Error(use.place, "<" + use.name + "> calls itself without end");
        Variables parameters{&home};
        for (const auto& [name, fallback] : macro.attributes) {
            // This attribute names the macro itself and is no parameter, so a "name" in the call
            // is left over for the group.
            if (name == "name") continue;
            // Taking a parameter removes it from the call, and what remains afterwards is left for
            // the group. A fallback can use the parameters before it.
            std::string value = use.find(name) ? use.take(name) : interpolate(fallback, parameters);
            parameters.values[name] = std::move(value);
        }
        // The call's children become the slot, and the emptied list is free to collect the body.
        // The outer slot has to come back afterwards, because the calling macro's body may still
        // use its own.
        Nodes outerSlot = std::exchange(slot_, std::exchange(use.children, {}));
        // With no attributes left the body goes straight to the output and no group is made.
        expandAll(macro.children, parameters, use.attributes.empty() ? out : use.children);
        slot_ = std::move(outerSlot);
        --depth_;

        use.name = "g";
        if (!use.attributes.empty()) out.push_back(std::move(use));
    }

    const Macros& shared_;
    const Variables& sharedVariables_;
    Macros& own_;
    Variables& ownVariables_;
    Nodes slot_;  // the children of the macro call being expanded
    int depth_ = 0;
};

}  // namespace

void Templates::share(const XmlNode& document) {
    // Own and shared stores are the same here, so a later shared document can use what an earlier
    // one defined.
    const Nodes rest = Expansion(macros_, variables_, macros_, variables_).run(document);
    if (!rest.empty()) throw Error(rest.front().place, "a shared file holds only macros, tables and lets");
}

XmlNode Templates::expand(const XmlNode& document) const {
    Macros ownMacros;
    Variables ownVariables{&variables_};
    return {.name = document.name,
            .attributes = document.attributes,
            .children = Expansion(macros_, variables_, ownMacros, ownVariables).run(document),
            .place = document.place};
}

}  // namespace pack
