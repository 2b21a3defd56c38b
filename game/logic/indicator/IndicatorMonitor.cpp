/*
 * Adds up frame time and, a little over once a second, refreshes the meters, sets the level meter
 * from the experience and then grades the four need meters into one state. That state is kept
 * between refreshes, and the demand is worked out on request: saved restroom and dirtiness flags
 * come first, and meters count only while the state is critical. The clock moves through update(),
 * which the scheduler calls once startMonitoring() has run.
 */
#include "game/logic/indicator/IndicatorMonitor.h"

#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"

namespace logic::indicator {

using common::indicator::IndicatorType;

namespace {

// The refresh is due once the elapsed time passes a second by more than this single-precision
// margin.
constexpr float kRefreshMargin = 0.01f;

Indicator* meter(IndicatorType type) { return IndicatorManager::shared()->getIndicatorForType(type); }

}  // namespace

// The initialiser of a function-local static runs once, even if two threads make the first call
// together, and the sleeping flag is loaded before a caller gets the pointer.
IndicatorMonitor* IndicatorMonitor::shared() {
    // Holds its first reference for the rest of the process.
    static IndicatorMonitor* instance = [] {
        auto* monitor = new IndicatorMonitor();
        monitor->init();
        return monitor;
    }();
    return instance;
}

IndicatorMonitor::~IndicatorMonitor() {
    // The scheduled callback captures this object, so it has to go before the object does. Without
    // a director there is no scheduler to ask.
    if (engine::Director::exists()) engine::Director::shared().scheduler().unscheduleUpdate(this);
}

bool IndicatorMonitor::init() {
    sleeping_ = savedstate::get(savedstate::IS_CHARACTER_SLEEPING);
    return true;
}

void IndicatorMonitor::startMonitoring() {
    engine::Director::shared().scheduler().scheduleUpdate(
        this, UPDATE_PRIORITY, [this](float dt) { update(dt); }, false);
}

void IndicatorMonitor::update(float dt) {
    elapsed_ += static_cast<double>(dt);
    if (!(elapsed_ - 1.0 > static_cast<double>(kRefreshMargin))) return;
    // Starts from zero instead of carrying the excess over: with frames of 0.25 s, a sum of 1.0
    // waits, 1.25 refreshes, and the extra 0.25 is dropped.
    elapsed_ = 0;
    refresh();
}

void IndicatorMonitor::refresh() {
    for (IndicatorType type : common::indicator::ALL_INDICATOR_TYPES) meter(type)->refresh();
    updateLevelProgress();
    checkIndicators();
}

void IndicatorMonitor::updateLevelProgress() {
    const LevelData* levels = LevelData::shared();
    const auto current = static_cast<float>(levels->getExpBoundCurrentLevel());
    const auto next = static_cast<float>(levels->getExpBoundNextLevel());
    const auto exp = static_cast<float>(levels->getExp());
    Indicator* levelMeter = meter(IndicatorType::LEVEL);
    // Share of the way between the two level bounds: bounds 200 and 300 with 250 experience give
    // 50. Equal bounds would divide by zero, so they show a full meter.
    levelMeter->setValue(next == current ? 100.0
                                         : static_cast<double>((exp - current) / (next - current) * 100));

    engine::Node* found = levelMeter->getSprite()->getChildByTag(IndicatorManager::LEVEL_LABEL_TAG);
    // The cast gives null for a missing child as well as for one that is not a label, and the text
    // is then left alone.
    if (auto* label = dynamic_cast<engine::Label*>(found))
        label->setString(std::to_string(levels->getLevel()));
}

void IndicatorMonitor::checkIndicators() {
    state_ = STATE_FINE;
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        const double value = meter(type)->getValue();
        // Both limits are exclusive: 12.9 is critical, 13 is needy and 51 is fine. Nothing ranks
        // above critical, so the first such meter ends the walk, while a needy one must let the
        // later meters be looked at.
        if (value < CRITICAL_POINT_VALUE) {
            state_ = STATE_CRITICAL;
            return;
        }
        if (value < SEVERE_POINT_VALUE) state_ = STATE_NEEDY;
    }
}

int IndicatorMonitor::getCharacterState() {
    update(0);
    return state_;
}

int IndicatorMonitor::getCharacterDemand() {
    if (isCharacterWantsRestroom()) return DEMAND_TOILET;
    if (savedstate::get(savedstate::DIRTINESS_STATE) > 0) return DEMAND_WASH;
    if (getCharacterState() != STATE_CRITICAL) return DEMAND_NONE;

    const double fun = meter(IndicatorType::FUN)->getValue();
    const double satiety = meter(IndicatorType::SATIETY)->getValue();
    const double health = meter(IndicatorType::HEALTH)->getValue();
    const double energy = meter(IndicatorType::ENERGY)->getValue();
    // The order of these tests is the priority when several meters are low: satiety 10 and fun 5
    // give hungry, although fun is lower.
    if (health <= CRITICAL_POINT_VALUE) return DEMAND_SICK;
    if (satiety <= CRITICAL_POINT_VALUE) return DEMAND_HUNGRY;
    if (energy <= CRITICAL_POINT_VALUE) return DEMAND_TIRED;
    if (fun <= CRITICAL_POINT_VALUE) return DEMAND_BORED;
    return DEMAND_NONE;
}

void IndicatorMonitor::setIsCharacterSleeping(bool sleeping) {
    // The field and the store change together, so isCharacterSleeping() can answer without reading
    // the store.
    sleeping_ = sleeping;
    savedstate::set(savedstate::IS_CHARACTER_SLEEPING, sleeping);
}

bool IndicatorMonitor::isCharacterWantsRestroom() const { return savedstate::get(savedstate::RESTROOM_WANT); }

void IndicatorMonitor::setIsCharacterWantsRestroom(bool wantsRestroom) {
    savedstate::set(savedstate::RESTROOM_WANT, wantsRestroom);
}

float IndicatorMonitor::getSleepCoefficient() const { return savedstate::get(savedstate::SLEEP_COEFFICIENT); }

void IndicatorMonitor::setSleepCoefficient(float coefficient) {
    savedstate::set(savedstate::SLEEP_COEFFICIENT, coefficient);
}

int IndicatorMonitor::getServiceUpdatePeriod() const {
    return savedstate::get(savedstate::SERVICE_UPDATE_PERIOD);
}

void IndicatorMonitor::setServiceUpdatePeriod(int milliseconds) {
    savedstate::set(savedstate::SERVICE_UPDATE_PERIOD, milliseconds);
}

}  // namespace logic::indicator
