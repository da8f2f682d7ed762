target_sources(zugpost_logic PRIVATE
    src/rules/movement.h src/rules/movement.cpp
    src/rules/pickup.h src/rules/pickup.cpp
    src/rules/drop.h src/rules/drop.cpp)
target_sources(zugpost_ui PRIVATE
    src/rules/promotion_dialog.h src/rules/promotion_dialog.cpp)
