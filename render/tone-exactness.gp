# SPDX-License-Identifier: MIT
# The plot of docs/tone-exactness.png from the tables beside it: the loop's frequency error and
# the SINAD of every frequency slider position. gnuplot -e "docs='DIR'" tone-exactness.gp
set terminal pngcairo size 960,640 font "Liberation Sans,11" noenhanced
set output docs."/tone-exactness.png"
set datafile separator ","
set multiplot layout 2,1 title "What each frequency slider position plays (8-bit, 44100 Hz, looped block)"
set xrange [0.5:100.5]
set grid ytics
set xtics 10 nomirror
set x2tics ("4 Hz" 1, "304 Hz" 10, "1161" 20, "2505" 30, "4282" 40, "6450" 50, "8971" 60, \
            "11816" 70, "14959" 80, "18377" 90, "22050 Hz" 100)
set x2range [0.5:100.5]
set key top left

set ylabel "true frequency error (cents)"
set yrange [-0.3:0.3]
plot docs."/tone-table-sine-100.csv" skip 1 using 1:6 with impulses lw 3 lc rgb "#2060a0" \
     title "loop frequency against the read-out"

unset x2tics
set xlabel "frequency slider position"
set ylabel "SINAD (dB)"
set yrange [0:55]
set key top right
plot docs."/tone-table-sine-100.csv" skip 1 using 1:7 with linespoints pt 7 ps 0.6 \
         lc rgb "#2060a0" title "sine, amplitude 100", \
     docs."/tone-table-sine-30.csv" skip 1 using 1:7 with linespoints pt 7 ps 0.6 \
         lc rgb "#c05020" title "sine, amplitude 30", \
     49.92 with lines dt 2 lc rgb "#606060" title "ideal 8-bit sine (49.9 dB)"
unset multiplot
