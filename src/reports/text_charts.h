// Prints every text chart the switches selected, in their fixed order.
#pragma once

// progressed: show progressed instead of transiting positions in the searches.
void PrintTextCharts(int progressed);
