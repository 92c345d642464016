/*
 * Collects one needle node per default angle by consecutive tags and sets their rotations on each
 * draw.
 */
#include "Objects/ClockNeedles.h"

#include "Data/Condition.h"
#include "Manager/ProgressManager.h"
#include "Objects/ClockInput.h"
#include "ember/Node.h"

ClockNeedles::ClockNeedles(const ObjectParts& parts, int firstTag) {
    const int count = static_cast<int>(ClockInput::DEFAULT_ANGLES.size());
    // A missing node is stored as null so that entry i still belongs to angle i; draw skips it.
    for (int i = 0; i < count; ++i)
        needles.push_back(parts.tagged<ember::Node>(firstTag + i));
}

void ClockNeedles::draw() const {
    const bool solved = ProgressManager::getInstance()
                            ->getCondition(ProgressManager::ConditionType::CLOCK_INPUT)
                            ->isComplate();
    // Once solved, the correct angles win over currentAngles, which returns to the defaults when
    // the program restarts.
    const std::vector<float>& angles = solved ? ClockInput::CORRECT_ANGLES : ClockInput::currentAngles;
    for (size_t i = 0; i < needles.size() && i < angles.size(); ++i) {
        if (needles[i]) needles[i]->setRotation(angles[i]);
    }
}
