// Every slot holds the routine of the right name, and every illegal sampler traps.

#include <csetjmp>
#include <csignal>
#include <set>

#include "tests/support/symbols.h"
#include "tests/support/target.h"

namespace unorm8_rgbx::test {
namespace {

// Decides how many slots an entry fills and which samplers are legal there. one_routine fills a
// single slot; the others fill 256, one for each sampler value. mirror_first differs from
// integer_results only in which rule sampler 20 is said to break.
enum class Holds { float_reads, integer_coords, integer_results, mirror_first, one_routine };

// A run of neighbouring slots. The name lacks the leading underscores and the suffix for
// arrangement and build, which expected_names and sampled_name add.
struct Entry {
    std::string name;
    Holds holds;
};

// In the order of the slots, with no gaps.
std::vector<Entry> entries(Arrangement arrangement) {
    using enum Holds;
    // Writers take no sampler, so each has one slot, and its name has a fixed address mode.
    const auto writer = [](const std::string& name) {
        return Entry{name + "_clamp_none", one_routine};
    };
    if (arrangement == Arrangement::plain) {
        return {{"read4_2d_ff", float_reads}, {"read4_3d_ff", float_reads},
                writer("write4_2d_fi"),       {"read_array_2d_ff", float_reads},
                writer("write_array_2d_fi"),  {"read8_2d_ff", float_reads},
                writer("write8_2d_fi")};
    }
    return {{"read_1d_ff", float_reads},
            {"read_2d_fi", integer_coords},
            {"read_2d_ff", float_reads},
            {"read4_2d_ff", float_reads},
            {"read_3d_fi", integer_coords},
            {"read_3d_ff", float_reads},
            {"read4_3d_ff", float_reads},
            {"read_1d_arr_ff", float_reads},
            {"read_2d_arr_fi", integer_coords},
            {"read_2d_arr_ff", float_reads},
            writer("write_2d_fi"),
            writer("write4_2d_fi"),
            writer("write_3d_fi"),
            {"read_array_2d_ff", float_reads},
            writer("write_array_2d_fi"),
            {"read_2d_ii", integer_coords},
            {"read_2d_if", integer_results},
            {"read_3d_ii", integer_coords},
            {"read_3d_if", mirror_first},
            {"read_2d_arr_ii", integer_coords},
            {"read_2d_arr_if", mirror_first},
            writer("write_2d_ii"),
            writer("write_3d_ii"),
            {"read_2d_ui", integer_coords},
            {"read_2d_uf", integer_results},
            {"read_3d_ui", integer_coords},
            {"read_3d_uf", integer_results},
            {"read_2d_arr_ui", integer_coords},
            {"read_2d_arr_uf", integer_results},
            writer("write_2d_ui"),
            writer("write_3d_ui"),
            {"convert_pixel", one_routine},
            {"read8_2d_ff", float_reads},
            writer("write8_2d_fi"),
            writer("write8_array_2d_fi")};
}

// The first rule that a sampler breaks, or null.
const char* broken_rule(Holds block, int s) {
    // Bits 0 to 2 hold the address mode, bit 3 normalized coordinates, bits 4 and 5 the filter,
    // bits 6 and 7 the mip mode. So 25 = 16 + 8 + 1 is linear, normalized, address mode 1.
    const int address = s & 7;
    const bool normalized = (s & 8) != 0;
    const bool linear = (s & 16) != 0;
    const bool integer_coords = block == Holds::integer_coords;
    // The order matters, since a sampler may break several rules and the slot is named for the
    // first. Sampler 96 has both mip and filter bits set and counts as a mip error. Sampler 20 is
    // linear, unnormalized and mirrored: integer_results reports the filter, mirror_first passes
    // over that rule and reports the mirrored repeat.
    const std::pair<bool, const char*> rules[] = {
        {s >> 6 == 1, "linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0"},
        {s >> 6 == 2, "anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0"},
        {s >> 6 == 3, "unknown_mip_mode"},
        {s >> 4 == 2, "anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0"},
        {s >> 4 == 3, "unknown_filter_mode"},
        {address > 4, "unknown_address_mode"},
        {integer_coords && address == 3, "integer_coords_may_not_use_clamp_repeat"},
        {integer_coords && address == 4, "integer_coords_may_not_use_clamp_mirrored_repeat"},
        {integer_coords && normalized, "integer_coords_may_not_use_normalized_coords"},
        {integer_coords && linear, "integer_coords_must_use_nearest_filter_mode"},
        {block != Holds::float_reads && linear && !(block == Holds::mirror_first && s == 20),
         "read_imagei_and_read_imageu_must_use_nearest_filter_mode"},
        {!normalized && address == 3, "clamp_repeat_must_use_normalized_coords"},
        {!normalized && address == 4, "clamp_mirrored_repeat_must_use_normalized_coords"},
    };
    for (const auto& [broken, rule] : rules) {
        if (broken) return rule;
    }
    return nullptr;
}

// Trap names carry neither block, arrangement nor build, so every block of a table is expected to
// share one trap for each rule.
const std::string trap_prefix = "__illegal_sampler_mode__";

std::string sampled_name(const Entry& block, int s, const std::string& suffix) {
    // Comes first because the code below needs a legal sampler: only then is the address mode at
    // most 4 and within modes.
    if (const char* rule = broken_rule(block.holds, s)) return trap_prefix + rule;
    constexpr const char* modes[] = {"_clamp_none", "_clamp", "_clamp_edge", "_clamp_repeat",
                                     "_clamp_mirrored_repeat"};
    std::string name = "__" + block.name;
    // Just the two linear samplers with clamp, 17 and 25, have one-dimensional routines. For the
    // rest the first '1' in the name becomes '2', so __read_1d_arr_ff turns into __read_2d_arr_ff
    // and shares its routine.
    if (name.starts_with("__read_1d") && s != 17 && s != 25) name[name.find('1')] = '2';
    // Integer coordinates allow only unnormalized nearest reads, so their names leave both words
    // out.
    if (block.holds != Holds::integer_coords) {
        name += (s & 8) != 0 ? "_normalized" : "_unnormalized";
        name += (s & 16) != 0 ? "_linear" : "_nearest";
    }
    return name + modes[s & 7] + suffix;
}

using Routine = void (*)();

class Tables : public TargetTest {
protected:
    // Yields one name for each slot in slot order, so that an index into the names is also an
    // index into the slots.
    [[nodiscard]] std::vector<std::string> expected_names() const {
        const std::string suffix =
            (is_plain() ? "_unorm8_rgbx_" : "_transposed_unorm8_rgbx_") + host::name(tables.build);
        std::vector<std::string> names;
        for (const Entry& entry : entries(GetParam().arrangement)) {
            if (entry.holds == Holds::one_routine) {
                names.push_back("__" + entry.name + suffix);
            } else {
                for (int s = 0; s < 256; ++s) names.push_back(sampled_name(entry, s, suffix));
            }
        }
        return names;
    }

    static std::span<const Routine> slots_of(const host::Tables& build) {
        return build.with(GetParam().arrangement,
                          [](const auto& table) { return std::span<const Routine>(table.slots); });
    }

    const Symbols symbols{&tables.plain};
    const std::span<const Routine> slots = slots_of(tables);
};

TEST_P(Tables, EverySlotHoldsTheRoutineOfItsName) {
    const std::vector<std::string> names = expected_names();
    // Guards the indexing below, and also catches an entry missing from the list or one too many.
    ASSERT_EQ(names.size(), slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        ASSERT_EQ(symbols.name_at(reinterpret_cast<void*>(slots[slot])), names[slot])
            << "slot " << slot;
    }
    // A float block has 16 legal samplers: two filters, each with five normalized and three
    // unnormalized address modes. The plain table has 4 * 16 reads, 3 writers and 8 traps, which
    // is 75. The transposed one has 7 * 16 + 2 * 2 float reads, 9 * 3 with integer coordinates, 6
    // * 8 with integer results, 11 single routines and 13 traps, which is 215.
    EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), is_plain() ? 75U : 215U);
}

TEST_P(Tables, SharesNoRoutineWithAnotherBuild) {
    const std::set own(slots.begin(), slots.end());
    for (const host::Build build : host::all_builds) {
        if (build == tables.build) continue;
        for (const Routine routine : slots_of(library().tables(build))) {
            ASSERT_FALSE(own.contains(routine));
        }
    }
}

TEST_P(Tables, TheTwoRoutinesInNoTableExist) {
    // The suffix leaves out _transposed in both arrangements, because it is the plain forms that
    // no table holds.
    const std::string suffix = "_unorm8_rgbx_" + host::name(tables.build);
    EXPECT_TRUE(symbols.has("__write8_array_2d_fi_clamp_none" + suffix));
    EXPECT_TRUE(symbols.has("__read_2d_ff_unnormalized_linear_clamp_edge" + suffix));
}

// Where calling the routine met an invalid instruction, or null.
const void* invalid_instruction_in(Routine routine) {
    // The handler is a lambda without captures, as a function pointer requires, so it can reach
    // only static state. Calls must therefore not overlap.
    static sigjmp_buf resume;
    static void* volatile address;
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = [](int, siginfo_t* info, void*) {
        address = info->si_addr;
        siglongjmp(resume, 1);
    };
    address = nullptr;
    sigaction(SIGILL, &action, &previous);
    // Saving the signal mask matters: SIGILL is blocked while its handler runs, and the jump skips
    // the normal return. Without the restored mask the next trap would end the process. The
    // routine is called without arguments, so only traps should be passed in.
    if (sigsetjmp(resume, 1) == 0) routine();
    sigaction(SIGILL, &previous, nullptr);
    return address;
}

TEST_P(Tables, IllegalSamplersTrapInTheRoutineNamedForTheRule) {
    const std::vector<std::string> names = expected_names();
    std::set<Routine> tried;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Many slots share a trap, so each distinct address is called once.
        if (!names[slot].starts_with(trap_prefix) || !tried.insert(slots[slot]).second) continue;
        EXPECT_EQ(symbols.name_at(invalid_instruction_in(slots[slot])), names[slot]);
    }
    // Float reads alone can break 8 of the 13 rules. The other five concern integer coordinates or
    // integer results, which only the transposed table has.
    EXPECT_EQ(tried.size(), is_plain() ? 8U : 13U);
}

TEST_ON_EVERY_TABLE(Tables);

}  // namespace
}  // namespace unorm8_rgbx::test
