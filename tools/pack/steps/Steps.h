// The steps of the packer. Each reads its part of the assets folder and adds the jobs that make its part of the
// package; a bad source throws an Error. main.cpp lists them.
#pragma once

#include "tools/pack/frame/Job.h"

namespace pack {

// Files that the game reads as they are written: shaders, particles, tuning, fonts, animation lists.
void addCopyJobs(const fs::path& assets, Jobs& jobs);

// The pictures and sheets of art/.
void addArtJobs(const fs::path& assets, Jobs& jobs);

// The skeletons of skeletons/, each with its atlas and page.
void addSkeletonJobs(const fs::path& assets, Jobs& jobs);

// The effects and the music, synthesised from the recipes of sounds/.
void addSoundJobs(const fs::path& assets, Jobs& jobs);

// The data tables, from tables/ and the languages of text/.
void addTableJobs(const fs::path& assets, Jobs& jobs);

// The level files, from the JSON at any depth below levels/.
void addLevelJobs(const fs::path& assets, Jobs& jobs);

}  // namespace pack
