target_sources(zugpost_logic PRIVATE
    src/rules/pickup.h src/rules/pickup.cpp)
target_sources(zugpost_ui PRIVATE
    src/rules/promotion_dialog.h src/rules/promotion_dialog.cpp)
